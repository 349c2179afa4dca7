#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Reelmoor {

// Shows its object off: it turns slowly and floats up and down over its parent's origin.
class Turntable final : public Component {
public:
    float degreesPerSecond = 40;
    float rise = 0.15f; // metres

private:
    void Update() override
    {
        const double now = Time::Now();
        Object().SetLocalEulerAngles({0, float(std::fmod(now * degreesPerSecond, 360)), 0});
        Object().SetLocalPosition(axis::Up * rise * float(0.5 + 0.5 * std::sin(2 * now)));
    }
};

} // namespace Reelmoor
