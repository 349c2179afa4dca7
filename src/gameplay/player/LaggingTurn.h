#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <cmath>
#include <optional>

namespace Reelmoor {

// Swings a model round after its parent, which the rules turn at once.
class LaggingTurn : public Component {
public:
    // The higher the rate, the sooner it catches up.
    explicit LaggingTurn(float rate) : rate(rate) {}

private:
    float ParentYaw() const { return Object().Parent()->EulerAngles().y; }
    void Start() override { yaw = ParentYaw(); }

    void LateUpdate() override
    {
        // Caught up under a parent that has not turned since: the sums below would set the same turn again.
        // Nothing turned above it or in it is the cheaper sign of that, and the turns themselves the sure one.
        if (settled && Object().UnturnedSince(settledAt))
            return;
        const Quat parentTurn = Object().ParentRotation();
        if (settled && settled->parentTurn == parentTurn && settled->turn == Object().LocalRotation()) {
            settledAt = Transform::EditCount();
            return;
        }
        const float wanted = ToEuler(parentTurn).y;
        const float lag = DeltaAngle(wanted, yaw) * std::exp(-rate * Time::Delta());
        yaw = wanted + (std::abs(lag) > 0.01f ? lag : 0);
        Object().SetLocalEulerAngles({0, yaw - wanted, 0});
        settled.reset();
        if (yaw == wanted) {
            settled = Settled{parentTurn, Object().LocalRotation()};
            settledAt = Transform::EditCount();
        }
    }

    struct Settled {
        Quat parentTurn, turn;
    };

    float rate, yaw = 0;
    std::optional<Settled> settled;
    std::uint64_t settledAt = 0; // the count of edits when it was last seen settled
};

} // namespace Reelmoor
