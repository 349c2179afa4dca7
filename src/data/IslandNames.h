#pragma once

#include "data/types/WorldTypes.h"

#include <algorithm>

namespace Reelmoor {

// What the world calls an island's objects, and the rules look them up by.
struct IslandNames {
    MapType island;
    const char *lookup, *root, *graph, *links, *petPoints;
};

inline constexpr IslandNames islandNames[] = {
    {MapType::HomePort, "Island", "Parent", "A* Forest", "DropJumpLinks_Island", "PetSpawnPoints_Island"},
    {MapType::SnowPeak, "Snow", "Parent1", "A* Snow", "DropJumpLinks_Snow", "PetSpawnPoints_Snow"},
    {MapType::VolcanoIsland, "Volcano", "Parent2", "A* Volcano", "DropJumpLinks_Volcano", "PetSpawnPoints_Volcano"},
    {MapType::CoconutIsle, "Coconut", "Parent3", "A* Coconut", "DropJumpLinks_Coconut", "PetSpawnPoints_Coconut"},
};

// Not for MapType::None.
inline const IslandNames& NamesOf(MapType island)
{
    return *std::ranges::find(islandNames, island, &IslandNames::island);
}

} // namespace Reelmoor
