/*
 * Tracks the fingers on a button and derives its pressed look from the time since that last
 * changed. No tween is involved: Affect asks Dip for the current depth at each call and scales the
 * drawing about the rectangle's centre.
 */
#include "engine/ui/Button.h"

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace Reelmoor {

void Button::OnPointerDown(const PointerEvent&)
{
    // Only the first finger down and the last one up restart the motion.
    if (fingers++ == 0)
        changedAt = Time::RealNow();
}

void Button::OnPointerUp(const PointerEvent&)
{
    if (--fingers == 0)
        changedAt = Time::RealNow();
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (interactable)
        onClick();
}

void Button::Affect(DrawState& state) const
{
    if (interactable)
        state.Pose(Rectangle().LocalRect().Center(), {}, Lerp(1.f, pressedScale, Dip()));
    else
        state.grey |= greyWhenNotInteractable;
}

// 0 at rest and 1 fully pressed; it overshoots a little on the way back.
float Button::Dip() const
{
    constexpr float downSeconds = 0.06f, upSeconds = 0.22f;
    const auto since = float(Time::RealNow() - changedAt);
    // Halfway through the press, OutQuad gives 0.75, so a pressedScale of 0.92 draws at 0.94.
    return IsPressed() ? Evaluate(Ease::OutQuad, since / downSeconds) : 1 - Evaluate(Ease::OutBack, since / upSeconds);
}

} // namespace Reelmoor
