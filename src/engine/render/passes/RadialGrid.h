#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Geometry.h"

namespace Reelmoor {

// Rings about the y axis, joined into a surface. Each ring is a radius and a height; a vertex is just a position.
Geometry MakeRadialGrid(std::span<const Vec2> rings, int segments);

} // namespace Reelmoor
