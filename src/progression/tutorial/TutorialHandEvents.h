#pragma once

#include "engine/ui/ParticleImage.h"

namespace Reelmoor {

// For the events of a hand's animation.
class TutorialHandEvents : public Component {
public:
    void PlayVFX()
    {
        if (vfxToPlay)
            vfxToPlay->Play();
    }

    void StopVfx()
    {
        if (vfxToPlay)
            vfxToPlay->Stop();
    }

    Ref<ParticleImage> vfxToPlay; // optional
};

} // namespace Reelmoor
