#pragma once

#include "engine/ui/Widget.h"

namespace Reelmoor::theme {

// Endless decoration in real time. Only the picture moves, so it costs nothing while it is not drawn
// and never fights a layout or a tween.
class Motion final : public Widget {
public:
    float period = 1.2f; // seconds, for all that swings
    float phase = 0;     // of the period
    Vec2 sway;
    float pulse = 0; // of the size
    float rockDegrees = 0;
    float spinDegreesPerSecond = 0;

    void Affect(DrawState& state) const override;
};

} // namespace Reelmoor::theme
