/*
 * Turns a moving position into ticks: when the nearest prize changes, and the last tick is not too
 * recent, it plays a sound and springs the pointer back from a flick.
 */
#include "rewards/prizes/Ticker.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {

void Ticker::Follow(float position)
{
    constexpr float springSeconds = 0.25f;
    constexpr double leastGap = 0.05; // faster ticks blur into a buzz

    const long previous = prize;
    // Rounding puts the change halfway between prizes: going from 2.4 to 2.6 moves from 2 to 3.
    // The new prize is stored even if the tick is then skipped, so a skipped tick is not made up
    // later.
    Rest(position);
    if (prize == previous || Time::RealNow() - lastTick < leastGap)
        return;
    lastTick = Time::RealNow();
    PlaySound(MusicSoundType::Tick);
    springing.Kill();
    springing = tween::Value(this, flickDegrees, 0, springSeconds, [this](float degrees) {
                    Object().SetLocalEulerAngles({0, 0, degrees});
                }).SetEase(Ease::OutBack);
}

} // namespace Reelmoor
