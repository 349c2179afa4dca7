/*
 * Gives ready-made panel animations and works out how long one lasts.
 */
#include "core/ui/PanelAnimation.h"

#include <algorithm>

namespace Reelmoor {

float PanelAnimation::Seconds() const
{
    // The tracks run side by side, so the latest end counts: PopIn's scale ends at 0.28 and its
    // fade at 0.12, which gives 0.28. A missing track counts as 0.
    const auto end = [](const auto& track) { return track ? track->delay + track->duration : 0; };
    return std::max({end(move), end(rotate), end(scale), end(fade)});
}

PanelAnimation PanelAnimation::PopIn()
{
    return {.scale = {{0.75f, 0.28f, Ease::OutBack}}, .fade = {{0, 0.12f}}};
}

PanelAnimation PanelAnimation::PopOut()
{
    return {.scale = {{0.85f, 0.15f, Ease::InBack}}, .fade = {{0, 0.15f, Ease::InQuad}}};
}

PanelAnimation PanelAnimation::SlideIn(MoveDirection from)
{
    return {.move = {{from, 0.32f, Ease::OutQuart}}};
}

PanelAnimation PanelAnimation::SlideOut(MoveDirection to)
{
    return {.move = {{to, 0.22f, Ease::InCubic}}};
}

PanelAnimation PanelAnimation::Fade()
{
    return {.fade = {{0, 0.18f}}};
}

} // namespace Reelmoor
