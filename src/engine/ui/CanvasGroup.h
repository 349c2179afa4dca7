#pragma once

#include "engine/ui/Widget.h"

namespace Reelmoor {

// Fades a rectangle and all within it. At alpha 0 it takes no touches.
class CanvasGroup final : public Widget {
public:
    bool takesTouches = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    void Affect(DrawState& state) const override
    {
        state.alpha *= alpha;
        state.touchable &= takesTouches;
    }

private:
    float alpha = 1;
};

} // namespace Reelmoor
