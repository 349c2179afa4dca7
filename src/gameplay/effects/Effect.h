#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Reelmoor {

class ParticleSystem;
class TrailRenderer;

enum class EffectType : std::uint8_t { None };

// Particles or a trail in the world that stop after a time and then leave their parent, staying where they are;
// one that came from a pool goes back to it instead.
class Effect : public Component {
public:
    virtual void SetInfo(Vec3 upDir);
    // The whole timed course, and the part of it from the stop on.
    virtual Routine WaitToDestroy();
    void WaitAndDestroyEffect() { StartRoutine(CoWaitToDestroy()); }
    // Detaches it, and gives a pooled one back.
    virtual void DestroyEffect();
    EffectType Type() const { return effectType; }

    Ref<ParticleSystem> particleSystem; // either may be null
    Ref<TrailRenderer> trail;
    // Mind the names: it plays for waitToDestroyTime, and its particles then have waitToStopTime to finish.
    float waitToStopTime = 0.5f, waitToDestroyTime = 0;
    bool clearParticle = false; // it is detached without a stop, and a stop leaves no particles
    bool seftDestroy = false;   // the timed course starts when it is enabled
    bool isLoop = false;        // or never
    EffectType effectType = EffectType::None;

protected:
    void OnEnable() override;
    void OnDisable() override { StopEmitting(); }

private:
    Routine CoWaitToDestroy();
    void StopEmitting();
};

} // namespace Reelmoor
