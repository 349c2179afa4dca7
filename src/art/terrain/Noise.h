#pragma once

#include "engine/math/Math.h"

namespace Reelmoor::noise {

// The same number in [0, 1) for the same three.
float Hash(int x, int y, int seed);
// Rolls between -1 and 1, with about one rise to the unit.
float Smooth(Vec2 point, int seed);

} // namespace Reelmoor::noise
