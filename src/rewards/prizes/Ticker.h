#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace Reelmoor {

// The pointer over the strip or the wheel, flicked aside with a tick by each prize that passes.
class Ticker final : public Component {
public:
    // `position` counts prizes, and is whole when one is squarely under the pointer.
    void Follow(float position);
    // The same without a flick.
    void Rest(float position) { prize = std::lround(position); }

    float flickDegrees = 24;

private:
    long prize = 0;
    double lastTick = 0;
    Tween springing;
};

} // namespace Reelmoor
