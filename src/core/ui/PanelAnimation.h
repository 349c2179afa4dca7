#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace Reelmoor {

enum class MoveDirection { Left, Right, Top, Bottom };

// One property's way between rest and `away`.
template <class T>
struct PanelTrack {
    T away{};
    float duration = 0.25f;
    Ease ease = Ease::OutQuad;
    float delay = 0;
};

// How a panel arrives or leaves. With no track it does so at once.
struct PanelAnimation {
    std::optional<PanelTrack<MoveDirection>> move; // a screen's length in that direction
    std::optional<PanelTrack<float>> rotate, scale, fade;

    float Seconds() const;

    static PanelAnimation PopIn();
    static PanelAnimation PopOut();
    static PanelAnimation SlideIn(MoveDirection from);
    static PanelAnimation SlideOut(MoveDirection to);
    static PanelAnimation Fade();
};

} // namespace Reelmoor
