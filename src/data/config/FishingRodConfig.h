#pragma once

#include "data/tables/ItemTables.h"

#include <map>
#include <vector>

namespace Reelmoor {

struct FishingRodInformation {
    FishingRodType type{};
    FishingRodRarity rarity{}; // the strength bar is sized from the fish one rarity above
    float strength = 0;
    float reducedFishStrength = 0;
    float luck = 0;
    float cost = 0;
};

// The record that a rod object carries, by FishingRodType value.
struct FishingRodConfig {
    std::map<int, FishingRodInformation> _fishingRodData;

    static FishingRodConfig From(const RawFishingRodInfoData& table);

    // All zero for an id that is no rod.
    FishingRodInformation GetFishingRodInformation(int idFishingRod) const;
    std::vector<FishingRodInformation> GetFishingRodInformationList() const;
};

} // namespace Reelmoor
