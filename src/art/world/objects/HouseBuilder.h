#pragma once

#include "art/world/plan/HousePlan.h"

namespace Reelmoor::world {

// All of the house that changes in play; its walls and floor are HomePort's scenery. `island` is in HomePort's space.
HousePlaces AddHouse(SceneObject& island, const HousePlan& plan);

} // namespace Reelmoor::world
