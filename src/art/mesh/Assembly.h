#pragma once

#include "art/mesh/Recipe.h"
#include "art/mesh/Surface.h"

namespace Reelmoor::kit {

// Builds every part of a recipe and puts it in its place. `params` and `palette` win over the recipe's own.
// Unless `joints` is empty, a part may name no joint but those.
Surface Assemble(const Recipe& recipe, Params params, const Palette& palette, std::span<const std::string> joints);

} // namespace Reelmoor::kit
