/*
 * Emits, ages and draws a burst or a steady stream of particles. Play adds them with negative
 * ages, which stagger their appearance; LateUpdate ages them, fixes their origin when they appear
 * and removes or renews them at the end of their life. Paint derives placement, scale and fade
 * from the age, so no motion is stored between frames. Updates pause while there are no particles,
 * and Play resumes them.
 */
#include "engine/ui/ParticleImage.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/paint/Painter.h"

namespace Reelmoor {
namespace {

// Shares of a particle's life.
constexpr float GrowUntil = 0.15f, ScatterUntil = 0.45f, FlyFrom = 0.35f, FadeFrom = 0.65f;
constexpr float ArrivalScale = 0.6f;

} // namespace

void ParticleImage::Play()
{
    tween::Delay(this, lifetime, [this] { onFirstParticleFinished(); });
    // A looping emitter spreads its particles over a whole life, so that the stream has no gaps.
    const float span = loop ? lifetime : emitSeconds;
    if (loop)
        particles.clear();
    // Particle i waits span * i / count: by default 12 of them over 0.3 seconds appear 0.025
    // apart. A hidden emitter adds none, though its signal is already scheduled.
    for (int i = 0; i < count && IsActiveAndEnabled(); ++i)
        particles.push_back(Spawn(span * float(i) / float(count)));
    if (!particles.empty())
        ResumeLateUpdates();
}

void ParticleImage::Stop()
{
    particles.clear();
}

void ParticleImage::Paint(Painter& painter, const DrawState& state) const
{
    for (const Particle& particle : particles) {
        // Still waiting for its age to reach zero.
        if (!particle.origin)
            continue;
        // At life 0.825 ending is 0.5, which makes the scale 0.8 and, without an attractor, halves
        // the alpha.
        const float life = particle.age / lifetime, ending = InverseLerp(FadeFrom, 1, life);
        const float scale = Evaluate(Ease::OutBack, life / GrowUntil) * Lerp(1.f, ArrivalScale, ending);
        const SpriteArt* art = particle.sprite ? &SpriteLibrary::Current().Find(particle.sprite) : nullptr;
        if (art && !art->pixels)
            continue;

        // The longer side becomes 1, so a 200 x 100 sprite at size 80 is drawn 80 x 40, before the
        // particle's own scale.
        const Vec2 shape = art ? art->size / std::max(art->size.x, art->size.y) : Vec2(1, 0.6f);
        const Vec2 extent = shape * size * particle.scale;
        const Rect uv = art ? painter.Picture(*art, extent * painter.PixelsPerUnit(state)) : painter.Solid();
        // A fresh copy for each particle, or the poses would add up.
        DrawState placed = state;
        placed.Pose({}, Position(particle), scale, particle.spin * particle.age);
        placed.alpha *= attractor ? 1 : 1 - ending;
        painter.Draw(Polygon::Quad(Rect::Around({}, extent), uv, particle.color * Tint()), placed);
    }
}

void ParticleImage::OnEnable()
{
    if (playOnEnable)
        Play();
}

void ParticleImage::LateUpdate()
{
    // Until the next Play.
    if (particles.empty()) {
        PauseLateUpdates();
        return;
    }
    for (Particle& particle : particles) {
        particle.age += Time::RealDelta();
        // The time past the end carries over, which keeps the stream evenly spaced: with a life of
        // 0.9, an age of 0.95 restarts at 0.05.
        if (loop && particle.age >= lifetime)
            particle = Spawn(-std::fmod(particle.age, lifetime));
        if (!particle.origin && particle.age >= 0)
            particle.origin = Vec2(Object().Position());
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
}

ParticleImage::Particle ParticleImage::Spawn(float delay)
{
    return {.sprite = sprite,
            .color = palette.empty() ? Color() : palette[chance.Int(0, int(palette.size()))],
            .scatter = Normalized(chance.InsideUnitCircle()) * spread * chance.Range(0.35f, 1),
            .age = -delay,
            .spin = chance.Range(-spin, spin),
            .scale = chance.Range(0.8f, 1.1f)};
}

Vec2 ParticleImage::Position(const Particle& particle) const
{
    const float life = particle.age / lifetime;
    const Vec2 fall(0, -gravity * particle.age * particle.age / 2);
    if (!attractor)
        return particle.scatter * Evaluate(Ease::OutCubic, life) + fall;
    // The origin is kept in screen pixels and converted anew, so moving the emitter does not drag
    // along particles on their way to the attractor.
    const Vec2 scattered = Rectangle().ScreenToLocal(*particle.origin) +
                           particle.scatter * Evaluate(Ease::OutCubic, life / ScatterUntil) + fall;
    const Vec2 target = Rectangle().ScreenToLocal(attractor->ScreenRect().Center());
    // The flight starts before the scattering ends, which bends the path. At life 0.675 it is
    // halfway in time but a quarter of the way over.
    return Lerp(scattered, target, Evaluate(Ease::InQuad, InverseLerp(FlyFrom, 1, life)));
}

} // namespace Reelmoor
