#pragma once

#include "engine/base/Generator.h"
#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Reelmoor {

// Sprites that scatter from the object's position, in real time. With an attractor they then fly to it and vanish
// there; without one they fall and fade. Moving the object right after Play moves where they start.
class ParticleImage final : public Graphic {
public:
    Ref<RectTransform> attractor;
    int count = 12;
    float size = 80, spread = 180; // canvas units
    float lifetime = 0.9f;
    float emitSeconds = 0.3f; // from the first particle to the last
    float gravity = 0;        // canvas units a second squared
    float spin = 0;           // at most, in degrees a second
    bool loop = false, playOnEnable = false;
    std::vector<Color> palette; // each particle takes one, if there are any

    // Once for every Play, also if the emitter is hidden before a particle lands.
    Signal<> onFirstParticleFinished;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }

    // Adds a burst to those in the air.
    void Play();
    // Clears the particles.
    void Stop();
    bool IsPlaying() const { return !particles.empty(); }

    void Paint(Painter& painter, const DrawState& state) const override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        std::optional<Vec2> origin; // on the screen; fixed when it appears
        Vec2 scatter;
        float age = 0, spin = 0, scale = 1;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;
    Particle Spawn(float delay);
    Vec2 Position(const Particle& particle) const;

    Sprite sprite;
    std::vector<Particle> particles;
    Generator chance;
};

} // namespace Reelmoor
