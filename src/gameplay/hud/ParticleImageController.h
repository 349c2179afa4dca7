#pragma once

#include "core/singleton/Singleton.h"
#include "engine/render/Sprite.h"

namespace Reelmoor {

class ParticleImage;

// The rewards that fly to the HUD. `onComplete` is what a pending grant pays with (PendingGrants::Add, through
// FlyGold and its kin): it runs half a second after the first particle lands.
// A burst starts in the middle of the screen; move the emitter right after the call to start it elsewhere.
class ParticleImageController : public Singleton<ParticleImageController> {
public:
    void Init() override {}

    void PlayCupAttraction(Action onComplete = {});
    void PlayDollaAttraction(Action onComplete = {});
    void PlayDiamonAttraction(Action onComplete = {});
    void PlayBoatAttraction(Sprite sprite, Action onComplete = {});
    void PlayRodAttraction(Sprite sprite, Action onComplete = {});
    void PlayOutfitAttraction(Sprite sprite, Action onComplete = {});
    void PlayPettAttraction(Sprite sprite, Action onComplete = {});

    // Taken from the UIManager when this is first enabled.
    Ref<ParticleImage> particleImageCupAttactionn, particleImageDollaAttaction, particleImageDiamonAttaction;
    Ref<ParticleImage> particleImageBoatAttaction, particleImageRodAttaction, particleImageOutfitAttaction,
        particleImagePetAttaction;

private:
    void OnEnable() override;
    void Adopt(Ref<ParticleImage>& emitter, Ref<ParticleImage> shared);
    void Play(ParticleImage& emitter, Action onComplete);
    void PlayItem(ParticleImage& emitter, Sprite sprite, Action onComplete);
    void OnLanded(const ParticleImage& emitter);

    struct Flight {
        Ref<ParticleImage> emitter;
        Action grant;
    };
    std::vector<Flight> flights; // oldest first
};

// Throws outside the game scene.
inline ParticleImageController& FlyIns()
{
    return *ParticleImageController::Instance();
}

} // namespace Reelmoor
