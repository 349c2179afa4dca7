#pragma once

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryMemo.h"

#include <cstddef>
#include <optional>

namespace Reelmoor {

// A ray as it was asked. Of two hits equally near, the one that the broadphase's walk met first counts, and the
// upkeep of its trees changes that order from step to step: such an answer is not kept.
struct RayQuery {
    Vec3 origin, direction;
    float length;
    LayerMask mask;
    Triggers triggers;

    bool Same(const RayQuery& other) const;
    std::size_t Hash() const;
};

// The camera, the labels, the shadows, the player and every agent ask a ray or more each frame.
using RayMemo = QueryMemo<RayQuery, std::optional<RayHit>, 32, 2>;

} // namespace Reelmoor
