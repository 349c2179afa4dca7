/*
 * Keeps the player's fish: the bag, the species caught, their last and best weights, and the
 * discovered species. LoadFish rebuilds these from the store and drops entries whose species is
 * unknown. Adding a fish or a weight writes the changed record at once, while the catch count
 * waits for SaveFishRecords. Adding to the bag and selling it both raise
 * FishInventoryUpdatedEvent, which refers to the live bag and not to a copy.
 */
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/SceneLink.h"
#include "data/events/ProfileEvents.h"
#include "data/profile/PlayerProfileParamater.h"
#include "data/profile/Saturate.h"
#include "data/profile/StoredRecord.h"

#include <cmath>

namespace Reelmoor {

namespace {

// The stored elements hold plain numbers, so that one out of range costs its own entry and not the record.
struct FishSaveItem {
    // An entry whose quantity stays at 0 is dropped on load.
    int type = -1, quantity = 0, rarity = -1;
};
BOOST_DESCRIBE_STRUCT(FishSaveItem, (), (type, quantity, rarity))

struct CaughtSaveItem {
    int type = -1, rarity = -1;
};
BOOST_DESCRIBE_STRUCT(CaughtSaveItem, (), (type, rarity))

struct WeightSaveItem {
    int type = -1;
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(WeightSaveItem, (), (type, weight))

std::optional<FishType> Species(int value)
{
    // Default is turned down along with numbers outside the enum, so callers get a real species or
    // nothing.
    const auto type = EnumFromInt<FishType>(value);
    return type == FishType::Default ? std::nullopt : type;
}

std::string DiscoveryKey(FishType type)
{
    // The species is formatted into the key, so a change in how it prints would cut off the flags
    // already saved.
    return fmt::format("{}{}", ProfileKeys::UnlockedPrefix, type);
}

std::vector<FishWeightItem> LoadWeights(std::string_view key)
{
    std::vector<FishWeightItem> weights;
    // A NaN, infinite or negative weight costs its own entry; the rest still load.
    for (const auto& item : stored::LoadList<WeightSaveItem>(key))
        if (const auto type = Species(item.type); type && std::isfinite(item.weight) && item.weight >= 0)
            stored::Entry(weights, *type).weight = item.weight;
    return weights;
}

void SaveWeights(std::string_view key, const std::vector<FishWeightItem>& weights)
{
    stored::SaveList(key, weights,
                     [](const FishWeightItem& item) { return WeightSaveItem{int(item.type), item.weight}; });
    Prefs::Flush();
}

// Finds the species' entry or appends one with quantity 0, leaving the amount to the caller. The
// rarity is used for a new entry only, so a later catch keeps the first one's. The reference must
// not be kept once the bag grows or is sorted.
FishInventoryItem& BagEntry(FishInventory& bag, FishType type, FishRarity rarity)
{
    const auto found = std::ranges::find(bag, type, &FishInventoryItem::Type);
    if (found != bag.end())
        return *found;
    // The constructor starts at 1; from 0, adding the first fish gives 1 and not 2.
    bag.emplace_back(type, rarity).Quantity = 0;
    return bag.back();
}

} // namespace

void PlayerProfile::LoadFish()
{
    // A stored rarity outside the enum is replaced by the one in the fish table.
    const auto rarityOf = [&](FishType type, int value) {
        return EnumFromInt<FishRarity>(value).value_or(tables.Row(type).FishRarity);
    };

    CatchedFishCount = stored::Count(ProfileKeys::CatchedFishCount);
    fishInventory.clear();
    for (const auto& item : stored::LoadList<FishSaveItem>(ProfileKeys::KeyInventoryFish)) {
        if (const auto type = Species(item.type); type && item.quantity > 0) {
            // If a species is stored twice, the later entry overwrites the earlier: 3 and then 5
            // leave 5, not 8. The empty rarity is a filler, set just below.
            FishInventoryItem& entry = BagEntry(fishInventory, *type, {});
            entry.Quantity = item.quantity;
            entry.Rarity = rarityOf(*type, item.rarity);
        }
    }
    // Needed because SaveFishInventory writes before it sorts, so a new catch may be stored out of
    // order.
    SortFishInventory();

    caughtFishTypes.clear();
    for (const auto& item : stored::LoadList<CaughtSaveItem>(ProfileKeys::CaughtFishTypes))
        if (const auto type = Species(item.type))
            stored::Entry(caughtFishTypes, *type).rarity = rarityOf(*type, item.rarity);

    lastWeights = LoadWeights(ProfileKeys::LastWeights);
    bestWeights = LoadWeights(ProfileKeys::BestWeights);

    unlockedFish.clear();
    for (const FishType type : EnumValues<FishType>)
        if (Prefs::GetBool(DiscoveryKey(type)))
            unlockedFish.insert(type);
}

void PlayerProfile::SaveFishRecords() const
{
    Prefs::SetInt(ProfileKeys::CatchedFishCount, CatchedFishCount);
    SaveWeights(ProfileKeys::LastWeights, lastWeights);
    SaveWeights(ProfileKeys::BestWeights, bestWeights);
    for (const FishType type : EnumValues<FishType>)
        Prefs::SetBool(DiscoveryKey(type), GetFishUnlock(type));
}

void PlayerProfile::SaveFishInventory()
{
    stored::SaveList(ProfileKeys::KeyInventoryFish, fishInventory, [](const FishInventoryItem& item) {
        return FishSaveItem{int(item.Type), item.Quantity, int(item.Rarity)};
    });
    Prefs::Flush();
    SortFishInventory();
}

void PlayerProfile::AddCatchedFishCount(int count)
{
    CatchedFishCount = SaturatingAdd(CatchedFishCount, count);
}

void PlayerProfile::AddFishToInventory(FishType type, FishRarity rarity)
{
    int& quantity = BagEntry(fishInventory, type, rarity).Quantity;
    quantity = SaturatingAdd(quantity, 1);
    // This sorts the bag too, so from here on the quantity reference may point at another species.
    // The event comes last, when listeners can see the new fish in its sorted place.
    SaveFishInventory();
    AddCaughtFish(type, rarity);
    Raise(FishInventoryUpdatedEvent{.Inventory = fishInventory});
}

int PlayerProfile::GetFishQuantity(FishType type) const
{
    const auto found = std::ranges::find(fishInventory, type, &FishInventoryItem::Type);
    return found == fishInventory.end() ? 0 : found->Quantity;
}

int PlayerProfile::GetFishCount() const
{
    int count = 0;
    for (const FishInventoryItem& item : fishInventory)
        count = SaturatingAdd(count, item.Quantity);
    return count;
}

void PlayerProfile::SortFishInventory()
{
    // Compares enum values, so FishRarity has to run from common to rare.
    std::stable_sort(fishInventory.begin(), fishInventory.end(),
                     [](const auto& a, const auto& b) { return a.Rarity > b.Rarity; });
}

int PlayerProfile::ShowTotalValue(int multiplier) const
{
    // Summed as double because a price times a quantity can pass the int limit: 50,000 times
    // 50,000 is 2,500,000,000, above 2,147,483,647. Saturate brings the result back to an int.
    double worth = 0;
    for (const FishInventoryItem& item : fishInventory)
        worth += double(tables.Row(item.Type).Gold) * item.Quantity;
    return Saturate(worth * multiplier);
}

// Empties the bag and returns the gold paid. Worth and count are taken while the fish are still
// there; the bag is cleared and saved before the gold is added, and the update event follows last.
int PlayerProfile::SellAllFishWithMultiplier(int multiplier)
{
    const int worth = ShowTotalValue(1);
    const int count = GetFishCount();
    Raise(SellFishEvent{.fishCount = count});

    // The stored multiplier is a bonus on top of 1: with 0.25, a multiplier of 2 and a worth of
    // 101, 1.25 * 2 * 101 is 252.5, rounded down to 252. A bag worth nothing skips the formula and
    // gives 0.
    const int gold = worth > 0 ? Saturate(std::floor((sellFishMultiplier + 1) * float(multiplier) * float(worth))) : 0;
    if (!fishInventory.empty())
        SceneLink::Current().ShowSale(count, gold);
    fishInventory.clear();
    SaveFishInventory();
    ChangeGold(gold);
    SceneLink::Current().PlayGoldFlyIn();
    Raise(FishInventoryUpdatedEvent{.Inventory = fishInventory});
    return gold;
}

void PlayerProfile::AddCaughtFish(FishType type, FishRarity rarity)
{
    // The first catch fixes the rarity. Later ones leave the entry as it is, though the list is
    // written again.
    if (std::ranges::find(caughtFishTypes, type, &CaughtFishItem::type) == caughtFishTypes.end())
        caughtFishTypes.push_back({type, rarity});
    stored::SaveList(ProfileKeys::CaughtFishTypes, caughtFishTypes,
                     [](const CaughtFishItem& item) { return CaughtSaveItem{int(item.type), int(item.rarity)}; });
    Prefs::Flush();
}

void PlayerProfile::SetUnlockFish(FishType type)
{
    unlockedFish.insert(type);
    Save();
}

void PlayerProfile::AddFishWeight(FishType type, float weight)
{
    stored::Entry(lastWeights, type).weight = weight;
    // If the best is 2.5, a catch of 2.0 replaces the last weight but leaves this one, and the
    // best list is not rewritten.
    if (float& best = stored::Entry(bestWeights, type).weight; weight > best) {
        best = weight;
        SaveWeights(ProfileKeys::BestWeights, bestWeights);
    }
    SaveWeights(ProfileKeys::LastWeights, lastWeights);
}

float PlayerProfile::GetBestCaughtWeight(FishType type) const
{
    const auto found = std::ranges::find(bestWeights, type, &FishWeightItem::type);
    // 0 means that no weight is recorded for the species.
    return found == bestWeights.end() ? 0 : found->weight;
}

} // namespace Reelmoor
