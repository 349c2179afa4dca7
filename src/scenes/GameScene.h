#pragma once

#include "scenes/loading/WarmUpStep.h"

#include <vector>

namespace Reelmoor {

// Creates the objects of the scene that is played in.
void BuildGameScene();
// What the loading scene can get ready for it.
std::vector<WarmUpStep> GameSceneWarmUp();
// Has a worker thread model the fish, rods and pets, which would each hold up the frame in which a bot first shows one,
// and then what the game scene's first frame would make: the stations' rods and boats, and HomePort's people.
void StartModellingItems();

} // namespace Reelmoor
