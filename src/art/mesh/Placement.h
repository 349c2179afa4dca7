#pragma once

#include "art/mesh/RecipeNode.h"
#include "art/mesh/Surface.h"

namespace Reelmoor::kit {

// Takes a part from its own space into its group's, with all its copies and reflections.
// `earlier` is what the group holds so far, for a part that is placed onto it.
Surface Place(Surface surface, const RecipeNode& part, const Surface& earlier);

} // namespace Reelmoor::kit
