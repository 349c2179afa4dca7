#pragma once

#include "art/mesh/RecipeNode.h"
#include "art/mesh/Surface.h"

namespace Reelmoor::kit {

// A part that is a shape, and the colour it starts in.
struct ShapeRequest {
    RecipeNode part;
    RecipeNode value; // of the key that names the shape
    Color color;
    const Palette& palette;
};

// Each faces outward and is faceted.
namespace shapes {
Surface Box(const ShapeRequest& request);
Surface Ball(const ShapeRequest& request);
Surface Cylinder(const ShapeRequest& request);
Surface Lathe(const ShapeRequest& request);
Surface Torus(const ShapeRequest& request);
Surface Loft(const ShapeRequest& request);
Surface Tube(const ShapeRequest& request);
Surface Extrude(const ShapeRequest& request);
Surface Sheet(const ShapeRequest& request);
} // namespace shapes

} // namespace Reelmoor::kit
