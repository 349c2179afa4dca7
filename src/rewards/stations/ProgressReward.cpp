/*
 * Drains the ring by speed while isFill is set, and signals action when it runs empty.
 */
#include "rewards/stations/ProgressReward.h"

#include "engine/ui/Image.h"

namespace Reelmoor {

void ProgressReward::OnTickableUpdated(float dt)
{
    if (!isFill)
        return;
    // At the default speed a full ring lasts 360 / 500 = 0.72 seconds.
    SetAngle(angle - speed * dt);
    if (angle > 0)
        return;
    // The drain is stopped before the signal, so one emptying signals once and a handler may start
    // it again.
    isFill = false;
    action();
}

void ProgressReward::SetAngle(float degrees)
{
    angle = degrees;
    sprite->SetFillAmount(angle / FullRing);
}

} // namespace Reelmoor
