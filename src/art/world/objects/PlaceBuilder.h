#pragma once

#include "art/world/BakedWorld.h"

namespace Reelmoor::world {

// The traders, quest givers, destinations, stations and doors that every island has.
void AddInhabitants(IslandPlaces& places, const BakedWorld& world);

// Those that only HomePort has.
void AddHomePortPlaces(WorldPlaces& places, const BakedWorld& world);

} // namespace Reelmoor::world
