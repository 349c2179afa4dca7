#pragma once

#include "art/world/BakedWorld.h"

namespace Reelmoor::world {

// What is drawn of an island up close, and the volumes along its shore that end a boat ride.
void AddScenery(SceneObject& parent, const BakedIsland& island);

// The whole island, switched off but for its ground and its distant form. `standIn` is another object
// that shows its scenery, if there is one.
IslandPlaces AddIsland(SceneObject& root, const BakedWorld& world, MapType island, SceneObject* standIn);

} // namespace Reelmoor::world
