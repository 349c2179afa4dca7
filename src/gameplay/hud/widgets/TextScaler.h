#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Reelmoor {

// Pulses its object for as long as it is enabled.
class TextScaler : public Component {
public:
    // Out and back take `duration` together, and each way counts as a loop.
    void PlayScaleEffect(float scaleFactor, float duration, int loops)
    {
        tween::Scale(this, Object(), scaleFactor, duration / 2).SetLoops(loops, LoopType::Yoyo);
    }

private:
    void OnEnable() override
    {
        tween::Kill(Object());
        Object().SetLocalScale(Vec3(1));
        PlayScaleEffect(1.2f, 1, Forever);
    }

    void OnDisable() override { tween::KillOwnedBy(this); }
};

} // namespace Reelmoor
