#pragma once

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Reelmoor {

// What the last few overlap checks found. A check of the same shape in the same place on the same layers finds the
// same again while no collider on those layers has changed. Bullet does shrink the boxes of colliders at rest to
// their true size after a while, so a check that something met only by its larger box is not kept.
class CheckMemo {
public:
    struct Check {
        int shape; // Bullet's kind
        Vec3 center, size;
        LayerMask mask;
        Triggers triggers;
    };

    // `changes` counts the changes to the colliders on the check's layers.
    std::optional<bool> Find(const Check& check, std::uint64_t changes) const;
    void Keep(const Check& check, std::uint64_t changes, bool found);

private:
    struct Kept {
        Check check;
        std::uint64_t changes;
        bool found;
    };

    static bool Same(const Check& a, const Check& b);

    // A frame makes a few checks, each from the same place while the player stands still.
    static constexpr std::size_t Room = 4;
    std::array<std::optional<Kept>, Room> kept;
    std::size_t next = 0;
};

} // namespace Reelmoor
