/*
 * Names the animation parameters once, so that code such as PlayerAnimator need not repeat strings
 * that have to match the state machines letter for letter.
 */
#pragma once

#include "engine/animation/AnimationParameter.h"

// The parameters of the player's and the bots' animation state machines.
namespace Reelmoor::AnimatorParameters {

inline constexpr AnimationParameter IS_MOVE = "IsMove";
inline constexpr AnimationParameter IS_LADDER = "IsLadder";
inline constexpr AnimationParameter IS_JUMP = "IsJump"; // both a trigger and a bool
inline constexpr AnimationParameter IDLE = "Idle";
inline constexpr AnimationParameter FISHING = "Fishing";
inline constexpr AnimationParameter BRING_FISHING_ROD = "BringFishingRod";
inline constexpr AnimationParameter FISHING_END = "FishingEnd";
inline constexpr AnimationParameter IS_REELING = "IsReeling";
inline constexpr AnimationParameter DEAD = "Dead";
inline constexpr AnimationParameter IS_SWIMMING = "IsSwimming";
inline constexpr AnimationParameter IS_SWIMMING_IDLE = "IsSwimmingIdle";
// A float fed from PlayerIdleType, so the order of that enum matters: Normal is 0, Swiming 1 and
// FishCalt 2. It is damped on the way, so values in between occur.
inline constexpr AnimationParameter BLEND___IDLE = "Blend_Idle";
inline constexpr AnimationParameter IS_FISH_CALF = "IsFishCalf";
inline constexpr AnimationParameter IS_THROW = "IsThrow";
inline constexpr AnimationParameter IS_FISHING_START = "IsFishingStart";
inline constexpr AnimationParameter IS_FISHING_END = "IsFishingEnd";

} // namespace Reelmoor::AnimatorParameters
