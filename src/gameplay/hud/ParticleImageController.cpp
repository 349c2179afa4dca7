/*
 * Plays reward bursts and runs each one's action after its first particle lands. OnEnable takes
 * the emitters from the UIManager and listens to them, so it must run before a Play call, which
 * dereferences them. Such a call queues a flight, starts the emitter and returns; the landing
 * event later finds that flight, schedules its action and drops it.
 */
#include "gameplay/hud/ParticleImageController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/UIManager.h"

namespace Reelmoor {

void ParticleImageController::OnEnable()
{
    const UIManager& ui = UI();
    Adopt(particleImageCupAttactionn, ui.particleImageCupAttactionn);
    Adopt(particleImageDollaAttaction, ui.particleImageDollaAttactionn);
    Adopt(particleImageDiamonAttaction, ui.particleImageDiamonAttactionn);
    Adopt(particleImageBoatAttaction, ui.particleImageBoatAttactionn);
    Adopt(particleImageRodAttaction, ui.particleImageRodAttactionn);
    Adopt(particleImageOutfitAttaction, ui.particleImageOutfitAttactionn);
    Adopt(particleImagePetAttaction, ui.particleImagePetAttaction);
}

void ParticleImageController::Adopt(Ref<ParticleImage>& emitter, Ref<ParticleImage> shared)
{
    // OnEnable can run again. An emitter already held is kept, so its listener is not added twice
    // and one landing does not settle two flights.
    if (emitter)
        return;
    emitter = shared;
    emitter->onFirstParticleFinished.Add(this, [this, shared] { OnLanded(*shared); });
}

void ParticleImageController::PlayCupAttraction(Action onComplete)
{
    Play(*particleImageCupAttactionn, std::move(onComplete));
}

void ParticleImageController::PlayDollaAttraction(Action onComplete)
{
    Play(*particleImageDollaAttaction, std::move(onComplete));
}

void ParticleImageController::PlayDiamonAttraction(Action onComplete)
{
    Play(*particleImageDiamonAttaction, std::move(onComplete));
}

void ParticleImageController::PlayBoatAttraction(Sprite sprite, Action onComplete)
{
    PlayItem(*particleImageBoatAttaction, std::move(sprite), std::move(onComplete));
}

void ParticleImageController::PlayRodAttraction(Sprite sprite, Action onComplete)
{
    PlayItem(*particleImageRodAttaction, std::move(sprite), std::move(onComplete));
}

void ParticleImageController::PlayOutfitAttraction(Sprite sprite, Action onComplete)
{
    PlayItem(*particleImageOutfitAttaction, std::move(sprite), std::move(onComplete));
}

void ParticleImageController::PlayPettAttraction(Sprite sprite, Action onComplete)
{
    PlayItem(*particleImagePetAttaction, std::move(sprite), std::move(onComplete));
}

void ParticleImageController::PlayItem(ParticleImage& emitter, Sprite sprite, Action onComplete)
{
    emitter.SetSprite(std::move(sprite));
    Play(emitter, std::move(onComplete));
}

void ParticleImageController::Play(ParticleImage& emitter, Action onComplete)
{
    // Queued even when the action is empty, so that landings keep matching: if a burst without an
    // action is followed by one with, the first landing must use up the empty entry.
    flights.push_back({emitter, std::move(onComplete)});
    emitter.Rectangle().SetAnchoredPosition({});
    emitter.Play();
}

// An emitter's bursts land in the order they were played.
void ParticleImageController::OnLanded(const ParticleImage& emitter)
{
    constexpr float paySeconds = 0.5f;
    // Takes the oldest flight of this emitter and passes over the rest: with A, B, A queued, a
    // landing of B leaves A, A.
    const auto flight = std::ranges::find_if(flights, [&](const Flight& f) { return f.emitter == &emitter; });
    if (flight == flights.end())
        return;
    // The action is handed over before the erase, which destroys the entry.
    tween::Delay(this, paySeconds, flight->grant);
    flights.erase(flight);
}

} // namespace Reelmoor
