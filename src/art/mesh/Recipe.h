#pragma once

#include "art/mesh/RecipeNode.h"

namespace Reelmoor::kit {

// A recipe file laid over its bases, and which part of it is wanted.
struct Recipe {
    RecipeNode root;
    std::string part; // empty for the whole

    // "fish/Crab" or "people/hats:cap". Each file is read once.
    static Recipe Load(std::string_view name);
    // The same for a name that another recipe gives, which takes the blame when there is no such model.
    static Recipe Load(const RecipeNode& name);
    static bool Exists(std::string_view name);

    // The wanted part's value for a key, or else the file's.
    RecipeNode Setting(std::string_view key) const;
};

// The colours that every recipe knows by name.
const Palette& CommonPalette();

} // namespace Reelmoor::kit
