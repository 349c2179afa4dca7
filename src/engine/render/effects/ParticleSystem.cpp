#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/passes/DrawList.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Reelmoor {
namespace {

constexpr std::size_t MostParticles = 600;
// A longer step is a teleport, and leaves no wake.
constexpr float LongestStride = 5;

// Particles have a generator of their own, so that they never change the game's luck.
struct ParticleChance : System {
    Generator generator;
};

std::vector<ParticleSystem*> Family(const Component& system)
{
    return system.Object().FindAllInChildren<ParticleSystem>(SceneObject::Search::ActiveOnly);
}

float Draw(Generator& chance, Vec2 range)
{
    return chance.Range(range.x, range.y);
}

// A point of the shape at unit size. `bearing` is the level direction in which the particle will fly out.
Vec3 PointIn(ParticleShape shape, Vec3 bearing, Generator& chance)
{
    switch (shape) {
    case ParticleShape::Point: break;
    case ParticleShape::Sphere: return chance.InsideUnitSphere();
    case ParticleShape::Disc: return bearing * std::sqrt(chance.Value());
    case ParticleShape::Ring: return bearing;
    case ParticleShape::Box: return {chance.Range(-1, 1), chance.Range(-1, 1), chance.Range(-1, 1)};
    }
    return {};
}

// The directions of a picture's right and top edges.
std::pair<Vec3, Vec3> Axes(ParticleFacing facing, const View& view, Vec3 motion)
{
    const auto along = [&](Vec3 up) { return std::pair(Normalized(glm::cross(up, view.Forward())), up); };
    switch (facing) {
    case ParticleFacing::Camera: break;
    case ParticleFacing::Flat: return {axis::Right, axis::Forward};
    case ParticleFacing::Upright: return along(axis::Up);
    case ParticleFacing::Motion: return along(Normalized(motion - view.Forward() * glm::dot(motion, view.Forward())));
    }
    return {view.Right(), view.Up()};
}

Color ColorAt(const ParticleSettings& settings, float progress)
{
    Color color = Lerp(settings.color, settings.endColor.value_or(settings.color), progress);
    if (progress < settings.fadeIn)
        color.a *= progress / settings.fadeIn;
    if (1 - progress < settings.fadeOut)
        color.a *= (1 - progress) / settings.fadeOut;
    return color;
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(settings)
{
    drawDistance = settings.drawDistance;
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Family(*this))
        if (system->IsActiveAndEnabled() && !(system->playing && system->settings.loop))
            system->Begin();
}

void ParticleSystem::Stop(Live live)
{
    for (ParticleSystem* system : Family(*this))
        system->playing = false;
    if (live == Live::Clear)
        Clear();
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Family(*this))
        system->particles.clear();
}

bool ParticleSystem::IsPlaying() const
{
    return std::ranges::any_of(Family(*this), &ParticleSystem::playing);
}

Bounds ParticleSystem::WorldBounds() const
{
    Bounds bounds;
    for (const Particle& particle : particles)
        bounds.Include(particle.start);
    if (bounds.IsEmpty())
        return bounds;
    const float life = settings.life.y;
    const float speed = std::abs(settings.rise.y) + std::abs(settings.outward.y) + glm::length(settings.wind);
    const float flight = speed * life + std::abs(settings.gravity) * life * life / 2 + settings.sway;
    const float size = settings.size.y * std::max(settings.growth, 1.f) * std::max(settings.stretch, 1.f);
    const float margin = (flight + size) * particles.back().scale;
    return {bounds.min + Anchor() - margin, bounds.max + Anchor() + margin};
}

void ParticleSystem::Submit(DrawList& list)
{
    constexpr float glance = 0.02f; // seconds ahead, to see which way a particle flies
    const SpriteBatch::Patch patch = SpriteBatch::AtlasPatch(settings.picture);
    const Vec3 anchor = Anchor();
    for (const Particle& particle : particles) {
        const float age = float(list.time - particle.birth), progress = Clamp01(age / particle.life);
        const Vec3 position = PositionAt(particle, age);
        const auto [right, up] = Axes(settings.facing, list.view, PositionAt(particle, age + glance) - position);
        const float angle = glm::radians(particle.angle + particle.spin * age);
        const float radius = particle.size / 2 * Lerp(1.f, settings.growth, progress * (2 - progress));
        const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * radius;
        const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * (radius * settings.stretch);
        const Vec3 center = anchor + position + (settings.facing == ParticleFacing::Upright ? along : Vec3());
        Color color = ColorAt(settings, progress) * tint;
        // Close to the lens one snowflake would fill the screen.
        color.a *= InverseLerp(1, 3, glm::distance(center, list.view.position));
        if (color.a > 0)
            list.effects.AddQuad(center, across, along, patch, color, settings.additive);
    }
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    playing = false;
    // Hundreds of effects rest in pools; they need not keep their room.
    particles = std::vector<Particle>();
}

void ParticleSystem::Begin()
{
    playing = openingDue = true;
    elapsed = -settings.delay;
    ResumeLateUpdates();
}

void ParticleSystem::LateUpdate()
{
    ForgetTheDead();
    if (!playing) {
        // Idle until the next Begin, as most effects of a scene are.
        if (particles.empty())
            PauseLateUpdates();
        return;
    }
    elapsed += Time::Delta();
    if (elapsed < 0)
        return;
    // Not in Begin: a pooled effect is activated first and put in its place afterwards.
    if (std::exchange(openingDue, false))
        EmitOpening();
    if (settings.loop || elapsed <= settings.duration)
        EmitSteadily(Time::Delta());
    else
        playing = !particles.empty();
}

void ParticleSystem::ForgetTheDead()
{
    // Until a little before the soonest death none has died, whatever the rounding of the sums: most frames need
    // not read the particles at all.
    constexpr double roundingGap = 1e-3;
    const double now = Time::Now();
    if (now < soonestDeath - roundingGap)
        return;
    soonestDeath = std::numeric_limits<double>::infinity();
    std::erase_if(particles, [&](const Particle& old) {
        if (now - old.birth >= old.life)
            return true;
        soonestDeath = std::min(soonestDeath, old.birth + old.life);
        return false;
    });
}

void ParticleSystem::EmitOpening()
{
    lastPosition = Object().Position();
    owed = 0;
    for (int i = 0; i < settings.burst; ++i)
        Emit(lastPosition, 0);
    if (settings.prewarm && particles.empty())
        EmitSteadily(settings.life.y);
}

void ParticleSystem::EmitSteadily(float seconds)
{
    const Vec3 position = Object().Position();
    if (glm::distance(lastPosition, position) > LongestStride)
        lastPosition = position;
    const float due = settings.rate * seconds + settings.ratePerMetre * glm::distance(lastPosition, position);
    // Each is born at its own moment within the step, so a fast emitter leaves an even line.
    for (owed += due; owed >= 1; --owed) {
        const float lateness = Clamp01((owed - 1) / due);
        Emit(Lerp(position, lastPosition, lateness), seconds * lateness);
    }
    lastPosition = position;
}

void ParticleSystem::Emit(Vec3 origin, float age)
{
    if (particles.size() >= MostParticles)
        return;
    Generator& chance = Runtime::Get<ParticleChance>().generator;
    const float scale = Object().WorldScale().x;
    const Vec3 bearing = AngleAxis(chance.Range(0, 360), axis::Up) * axis::Forward;
    const Vec3 spot = PointIn(settings.shape, bearing, chance);
    const Vec3 away = settings.shape == ParticleShape::Sphere ? Normalized(spot) : bearing;
    particles.push_back({
        .start = origin - Anchor() + Object().Rotation() * (settings.offset + spot * settings.extent) * scale,
        .velocity = axis::Up * Draw(chance, settings.rise) + away * Draw(chance, settings.outward),
        .birth = Time::Now() - age,
        .life = Draw(chance, settings.life),
        .size = Draw(chance, settings.size) * scale,
        .scale = scale,
        .angle = settings.spin > 0 ? chance.Range(0, 360) : 0,
        .spin = chance.Range(-settings.spin, settings.spin),
    });
    soonestDeath = std::min(soonestDeath, particles.back().birth + particles.back().life);
}

Vec3 ParticleSystem::Anchor() const
{
    return settings.follow ? Object().Position() : Vec3();
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const
{
    const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    Vec3 flight = particle.velocity * coasted + settings.wind * age - axis::Up * (settings.gravity * age * age / 2);
    if (settings.sway > 0) {
        const float phase = particle.life * 1000 + age * 1.5f; // its life is random, so no two sway together
        flight += Vec3(std::sin(phase), 0, std::cos(phase * 0.7f)) * (settings.sway * std::min(age, 1.f));
    }
    return particle.start + flight * particle.scale;
}

} // namespace Reelmoor
