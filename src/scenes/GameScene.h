#pragma once

#include "scenes/loading/WarmUpStep.h"

#include <vector>

namespace Reelmoor {

// Creates the objects of the scene that is played in.
void BuildGameScene();
// What the loading scene can get ready for it.
std::vector<WarmUpStep> GameSceneWarmUp();

} // namespace Reelmoor
