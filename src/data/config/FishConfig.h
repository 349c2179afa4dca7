#pragma once

#include "data/tables/ItemTables.h"

#include <map>
#include <vector>

namespace Reelmoor {

// All zero stands for "not found". That makes its type CandyBasslet, so test AppearRate.
struct FishInformation {
    FishType type{};
    FishRarity rarity{};
    float strength = 0;
    float cost = 0; // the N of the catch toast's "1 in N"
    int cup = 0;
    int exp = 0;
    int gem = 0; // for a new species
    float minWeight = 0;
    float maxWeight = 0;
    float Luck_Require = 0;
    int AppearRate = 0;
};

struct FishMapInfo {
    FishMapInfo() = default;
    FishMapInfo(int id, const FishInformation& fish) : fishData{{id, fish}} {}

    std::map<int, FishInformation> fishData;
};

// For balancing: what share of an island's bites is of one rarity, and the least luck that gets one.
struct BiteRateRarity {
    FishRarity fishRarity{};
    float biteRate = 0;
    float luckFishBite = 0;
};

// Which fish bite where. A fish id is a FishType value and a map a MapType value.
// An island without a table is one without fish.
struct FishConfig {
    std::map<int, FishMapInfo> _fishMapData;
    std::map<int, std::vector<BiteRateRarity>> _biteRateMaps;
    std::vector<FishType> _missingFishTypes; // species that live nowhere

    static FishConfig From(const RawFishInfoData& table);

    // A fish of the current island that this much luck can hook, weighted by appear rate, or -1.
    int GetIdFishRandom(float totalPlayerLuck) const;
    FishInformation GetFishInformation(int idFish, int map) const;
    // The whole record, on the current island.
    FishInformation GetFishRarity(int idFish) const;
    // The mean strength of the current island's fish of that rarity; not a number when there are none.
    float GetFishStrengthList(FishRarity rarity) const;
    std::vector<FishInformation> GetFishInformationList(int map) const;
};

} // namespace Reelmoor
