#pragma once

#include "engine/navigation/NavQuery.h"

namespace Reelmoor::playtest {

// The corners of a way that ends exactly at `to`: by navigation paths over land, straight across the sea.
std::vector<NavCorner> PlanRoute(Vec3 from, Vec3 to);

} // namespace Reelmoor::playtest
