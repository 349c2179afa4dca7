/*
 * Runs a tile's endless bounce through one tween handle, which keeps a second start from stacking
 * another tween on the same scale.
 */
#include "rewards/adbreak/RewardInterItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Reelmoor {

void RewardInterItem::StartBounce()
{
    constexpr float punch = 0.1f, seconds = 1, elasticity = 0.5f;
    constexpr int vibrato = 5;
    if (!bounceTween.IsActive())
        bounceTween = tween::PunchScale(this, Object(), Vec3(punch), seconds, vibrato, elasticity).SetLoops(Forever);
}

void RewardInterItem::StopBounce()
{
    bounceTween.Kill();
    // A killed punch can leave the scale anywhere in its swing, so it is put back to 1.
    Object().SetLocalScale(1);
}

} // namespace Reelmoor
