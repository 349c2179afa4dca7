#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

// The arithmetic of a cast and of the tug of war.
namespace Reelmoor {

inline constexpr int LuckBands = 5;
inline constexpr float ShortestStrengthBar = 50, WeakestPull = 1, StrongestPull = 100;

// From 1 to LuckBands, and none at the very top of the sweep.
inline std::optional<int> LuckBand(float luckForce)
{
    constexpr float bandWidth = 2;
    const int band = int(luckForce / bandWidth) + 1;
    return band <= LuckBands ? std::optional(band) : std::nullopt;
}

inline float CastImpulse(float luckForce)
{
    return 2 * std::clamp(luckForce * 1.5f, 1.f, 20.f);
}

// `meanStrength` is that of the island's fish one rarity above the rod. Where there are none it is not a number,
// and neither is the answer, for which the bar has a length of its own.
inline float StrengthBarLength(float meanStrength, float reducedFishStrength)
{
    const float length = (meanStrength - reducedFishStrength) * 6;
    return std::isnan(length) ? length : std::max(ShortestStrengthBar, length);
}

inline float FishPull(float strength)
{
    return std::clamp(strength, WeakestPull, StrongestPull);
}

// How many times as strong as the player the fish is, and at least 1.
inline float StrengthRatio(float strengthFish, float strengthPlayer)
{
    return std::max(1.f, strengthFish / std::max(strengthPlayer, 0.001f));
}

// Seconds. A fish hurries only once it is ten times as strong as the player.
inline float WriggleInterval(float strengthRatio)
{
    constexpr float slowest = 0.35f, fastest = 0.15f;
    return std::clamp(slowest / (strengthRatio * 0.1f), fastest, slowest);
}

} // namespace Reelmoor
