#pragma once

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryMemo.h"

#include <cstddef>

namespace Reelmoor {

// An overlap check. Bullet does shrink the boxes of colliders at rest to their true size after a while, so a check
// that something met only by its larger box is not kept.
struct CheckQuery {
    int shape; // Bullet's kind
    Vec3 center, size;
    LayerMask mask;
    Triggers triggers;

    bool Same(const CheckQuery& other) const;
    std::size_t Hash() const;
};

// A frame makes a few checks, each from the same place while the player stands still.
using CheckMemo = QueryMemo<CheckQuery, bool, 1, 4>;

} // namespace Reelmoor
