/*
 * Ends an effect after a delay and returns it to its pool. Enabling starts the countdown, unless
 * the effect loops or is not set to end itself.
 */
#include "gameplay/effects/Effect.h"

#include "core/pools/ClonePoolManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

void Effect::OnEnable()
{
    if (isLoop || !seftDestroy)
        return;
    // A reused clone would otherwise draw a streak from where it was last.
    if (trail)
        trail->Clear();
    StartRoutine(WaitToDestroy());
}

void Effect::SetInfo(Vec3 upDir)
{
    // Turns the effect's up axis to `upDir`, which need not be of unit length.
    Object().SetRotation(Quat(axis::Up, Normalized(upDir)));
}

Routine Effect::WaitToDestroy()
{
    co_await Seconds(waitToDestroyTime);
    if (clearParticle)
        DestroyEffect();
    else
        WaitAndDestroyEffect();
}

Routine Effect::CoWaitToDestroy()
{
    // Emission stops before the wait, giving live particles `waitToStopTime` to fade; with
    // `clearParticle` they vanish at once.
    StopEmitting();
    co_await Seconds(clearParticle ? 0 : waitToStopTime);
    DestroyEffect();
}

void Effect::DestroyEffect()
{
    Object().SetParent(nullptr, SceneObject::Keep::WorldPlacement);
    // One taken from a pool goes back to it, rather than stand spent in the world for good.
    const Template& source = Object().SourceTemplate();
    const Ref<ClonePoolManager> pools = ClonePoolManager::Instance();
    // The lookup comes first, so only an effect whose template already has a pool is returned.
    if (source && pools && pools->Pools().contains(source.Id()))
        ClonePoolManager::GetPool(source.Id(), source, false)->ReturnClone(&Object());
}

void Effect::StopEmitting()
{
    if (particleSystem)
        particleSystem->Stop(clearParticle ? ParticleSystem::Live::Clear : ParticleSystem::Live::Finish);
    if (trail)
        trail->Clear();
}

} // namespace Reelmoor
