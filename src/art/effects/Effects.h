#pragma once

#include "engine/render/effects/ParticleSystem.h"

#include <string_view>

namespace Reelmoor {

// The particle effects of assets/effects. A recipe is {"emitters": [ParticleSettings...], "trail": {...}}.
namespace effects {

// One-shots, which play whenever their object is activated. Put those of the water at the sea's surface.
inline constexpr std::string_view WaterSplash = "water_splash", MythicSplash = "mythic_splash",
                                  MythicBurst = "mythic_burst", BuildPoof = "build_poof";
// Loops. A wake and swim ripples grow with movement. Smoke and weather are named by the world's files.
inline constexpr std::string_view BobberRipples = "bobber_ripples", SwimRipples = "swim_ripples",
                                  BoatWake = "boat_wake", FishTrail = "fish_trail", PetBubbles = "pet_bubbles",
                                  QuestMarker = "quest_marker", ChestSparkle = "chest_sparkle";

// Puts the recipe's first emitter, and its TrailRenderer if it has one, on the object, and the other emitters
// on children. The system returned plays and stops them all.
ParticleSystem& AddTo(SceneObject& object, std::string_view recipe, bool playOnEnable = true);

// Throws a ContentError for the first recipe that is broken.
void CheckRecipes();

} // namespace effects

} // namespace Reelmoor
