#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <cmath>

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
        const float wanted = ParentYaw();
        const float lag = DeltaAngle(wanted, yaw) * std::exp(-rate * Time::Delta());
        yaw = wanted + (std::abs(lag) > 0.01f ? lag : 0);
        Object().SetLocalEulerAngles({0, yaw - wanted, 0});
    }

    float rate, yaw = 0;
};

} // namespace Reelmoor
