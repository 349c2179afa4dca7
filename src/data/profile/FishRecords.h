#pragma once

#include "data/types/ItemTypes.h"

#include <vector>

namespace Reelmoor {

struct FishInventoryItem {
    FishInventoryItem(FishType type, FishRarity rarity) : Type(type), Rarity(rarity) {}

    FishType Type;
    int Quantity = 1;
    FishRarity Rarity;
};

// The bag: one entry a species, rarest first, and equals in the order they came in.
using FishInventory = std::vector<FishInventoryItem>;

struct CaughtFishItem {
    FishType type{};
    FishRarity rarity{}; // of the first catch
};

struct FishWeightItem {
    FishType type{};
    float weight = 0;
};

} // namespace Reelmoor
