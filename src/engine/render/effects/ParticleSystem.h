#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

#include <limits>
#include <vector>

namespace Reelmoor {

// An emitter of small pictures, on game time and scaled with its object. Every system in view shares one draw call.
// Play, Stop, Clear and IsPlaying take in the systems on its object's active descendants.
class ParticleSystem : public Renderer {
public:
    enum class Live { Finish, Clear };

    explicit ParticleSystem(ParticleSettings settings = {});

    ParticleSettings settings;
    // Otherwise it waits for Play. Switching it off always stops and clears it.
    bool playOnEnable = true;
    Color tint;

    // From the beginning; a loop that is emitting carries on.
    void Play();
    // Ends the emission; `live` says what becomes of the particles there are.
    void Stop(Live live = Live::Finish);
    void Clear();
    // From Play until Stop, or until the last particle of a one-shot has died.
    bool IsPlaying() const;
    int ParticleCount() const { return int(particles.size()); }

    bool HasShape() const { return settings.shape != ParticleShape::Point; }
    float MaxStartSize() const { return settings.size.y; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    // After whatever moves its object.
    int ExecutionOrder() const override { return 1000; }

private:
    // Its flight is a formula of its age, so a particle costs nothing until it is drawn.
    struct Particle {
        Vec3 start, velocity;
        double birth;
        float life, size, scale, angle, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void ForgetTheDead();
    void EmitOpening();
    void EmitSteadily(float seconds);
    void Emit(Vec3 origin, float age);
    // What the particles' positions are measured from.
    Vec3 Anchor() const;
    Vec3 PositionAt(const Particle& particle, float age) const;

    std::vector<Particle> particles;
    // No particle dies before this, give or take rounding.
    double soonestDeath = std::numeric_limits<double>::infinity();
    bool playing = false, openingDue = false;
    float elapsed = 0, owed = 0;
    Vec3 lastPosition;
};

} // namespace Reelmoor
