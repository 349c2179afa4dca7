#pragma once

#include "art/world/WorldPlaces.h"

namespace Reelmoor {

// Starts shaping the islands on worker threads and returns at once. Call it at boot, so that the work
// is over by the time the game scene is built. The result is kept for every later scene.
void StartWorldBake();

// Puts the sea, the four islands and the house under `root`, which should be inactive and at the origin.
// HomePort is switched on and the other islands off. Waits for the bake, starting it if need be, and
// throws a ContentError for a broken recipe or placement.
WorldPlaces BuildWorld(SceneObject& root);

} // namespace Reelmoor
