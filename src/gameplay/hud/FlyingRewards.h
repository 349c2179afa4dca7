#pragma once

#include "engine/scene/SceneObject.h"

namespace Reelmoor {

// The reward flies to the HUD, and is credited and saved as it lands or when the game is left before that.

void FlyGold(int gold);
void FlyGems(int gems);
// Through the leaderboard. They start in the middle of the screen, or at `from`.
void FlyCups(int cups, Ref<SceneObject> from = {});

} // namespace Reelmoor
