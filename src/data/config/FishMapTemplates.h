#pragma once

#include "engine/scene/Template.h"

#include <map>

namespace Reelmoor {

// The templates of one island's caught fish, by FishType value.
struct FishMapTemplates {
    FishMapTemplates() = default;
    FishMapTemplates(int id, const Template& fish) : fishs{{id, fish}} {}

    std::map<int, Template> fishs;

    // Any of the ids with equal chance, or -1 when there are none.
    int GetRandomFish() const;
};

} // namespace Reelmoor
