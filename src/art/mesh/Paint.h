#pragma once

#include "art/mesh/RecipeNode.h"
#include "art/mesh/Surface.h"

namespace Reelmoor::kit {

// Applies one entry of a part's "paint" list, cutting faces along the coat's edges.
void ApplyCoat(Surface& surface, const RecipeNode& coat, const Palette& palette);

} // namespace Reelmoor::kit
