#pragma once

#include "art/world/plan/IslandLayout.h"

// What an island's file asks for by the dozen. Each rule has an area (see Area) and a "count", and is
// seeded by its own text: editing one rule leaves the others' throws alone.
namespace Reelmoor::scatter {

// Up to "count" props of "kinds", between the heights "above" and "below", on ground no steeper than
// "slope", clear of paths, people and each other. With "y" they float there; "onPaths" keeps to the paths.
void Props(IslandLayout& layout, const JsonNode& rule, const SceneryCatalog& catalog);

// Fishing spots at the water's edge, facing open water. Fails when there is no room for them all.
void ShoreSpots(IslandLayout& layout, const JsonNode& rule);

// Free points on the paths. Fails when there is no room for them all.
std::vector<Site> PathPoints(const IslandLayout& layout, const JsonNode& rule, const std::string& name);

} // namespace Reelmoor::scatter

namespace Reelmoor {

// Whether bait cast from the pose, weakly or up to `reach` metres, comes down on the sea.
bool FacesOpenWater(const IslandLayout& layout, const Pose& pose, float reach);

} // namespace Reelmoor
