#pragma once

#include "data/tables/ItemTables.h"
#include "engine/math/Math.h"

#include <map>
#include <optional>

namespace Reelmoor {

class PetScaleData {
public:
    std::optional<RawPetDataData> rawPetDataData;

    // (1, 1, 1) for a pet without a row.
    Vec3 GetScale(PetType petType) const;
    void InitializeDictionary() const;

private:
    mutable std::optional<std::map<PetType, Vec3>> scaleDictionary; // built on first use
};

} // namespace Reelmoor
