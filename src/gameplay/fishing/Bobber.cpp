#include "gameplay/fishing/Bobber.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Reelmoor {
namespace {

// Far larger than life, or it would be a speck at the end of a long cast.
constexpr float afloatScale = 3.6f;

float Approach(float rate)
{
    return 1 - std::exp(-rate * Time::Delta());
}

} // namespace

void Bobber::StartFlight(float seconds, float height)
{
    stowed->SetActive(false);
    isAfloat = false;
    age = slack = 0;
    flightSeconds = seconds;
    arcHeight = height;
}

void Bobber::SplashDown()
{
    isAfloat = true;
    age = nextSplash = 0;
    offset = {};
    Object().SetLocalScale(afloatScale);
    splash->Play();
}

void Bobber::Stow()
{
    stowed->SetActive(true);
}

void Bobber::Follow(Vec3 body, Vec3 rodTip, std::optional<float> fight)
{
    age += Time::Delta();
    if (isAfloat)
        offset = Lerp(offset, fight ? Struggle(Flattened(rodTip - body), *fight) : Drift(), Approach(14));
    else
        offset = Flight();
    slack = Lerp(slack, isAfloat && !fight ? 1.f : 0.f, Approach(fight ? 20 : 3));
    Object().SetPosition(body + offset);
    Object().SetEulerAngles({0, 0, fight ? 35 * std::sin(age * 17) : 9 * std::sin(age * 2.3f)});
    splash->Object().SetPosition(body + Flattened(offset));
}

Vec3 Bobber::Flight()
{
    const float t = Clamp01(age / flightSeconds);
    Object().SetLocalScale(Lerp(1.f, afloatScale, t));
    return axis::Up * (arcHeight * 4 * t * (1 - t));
}

// It ducks under as it lands, rides the swell, and is nibbled twice before the bite is due.
Vec3 Bobber::Drift()
{
    const auto dip = [this](float at, float depth) { return depth * std::exp(-std::pow((age - at) / 0.1f, 2.f)); };
    return axis::Up * (0.06f + 0.06f * std::sin(age * 4) - dip(0.05f, 0.5f) - dip(1.3f, 0.25f) - dip(1.8f, 0.35f));
}

// It comes nearer as the player wins.
Vec3 Bobber::Struggle(Vec3 towardsRod, float progress)
{
    constexpr float splashSeconds = 0.3f, reach = 0.6f;
    if (age >= nextSplash) {
        nextSplash = age + splashSeconds;
        splash->Play();
    }
    const Vec3 across = glm::cross(axis::Up, Normalized(towardsRod));
    return towardsRod * (reach * (progress - 0.5f)) +
           across * (0.9f * std::sin(age * 5.5f) + 0.3f * std::sin(age * 13)) + axis::Up * (0.16f * std::sin(age * 19));
}

} // namespace Reelmoor
