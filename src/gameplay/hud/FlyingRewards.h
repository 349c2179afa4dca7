#pragma once

#include "engine/scene/SceneObject.h"

namespace Reelmoor {

// The reward flies to the HUD. It is owed from the end of this frame, so commit the change that earns it in the
// same frame; it is credited as it lands, when the game is left before that, or at the next start.

void FlyGold(int gold);
void FlyGems(int gems);
// Through the leaderboard. They start in the middle of the screen, or at `from`.
void FlyCups(int cups, Ref<SceneObject> from = {});

// How the save owes each of them: before the first flight lands and before what a dead game owed is paid.
void DefineFlyingRewards();

namespace owed {
inline const std::string Gold = "gold", Gems = "gems", Cups = "cups";
} // namespace owed

} // namespace Reelmoor
