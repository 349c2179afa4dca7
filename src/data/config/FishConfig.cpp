/*
 * Turns the raw fish table into records and bite shares per island, then answers queries from
 * them. From builds everything in two passes, and the queries are const and leave the maps alone.
 * Those without a map argument ask SceneLink for the current island on each call. A lookup that
 * finds nothing gives -1, an all-zero record, NaN or an empty list, depending on the method.
 */
#include "data/config/FishConfig.h"

#include "data/SceneLink.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Reelmoor {

namespace {

int CurrentMap()
{
    return int(SceneLink::Current().CurrentIsland());
}

// With an islandRate of 200 and an AppearRate of 30, cost is 200 / 30 = 6.67, rounded to 7. A row
// that never bites gets cost 0, which avoids dividing by zero.
FishInformation RecordOf(const RawFishInfo& row, float islandRate)
{
    return {.type = row.FishType,
            .rarity = row.FishRarity,
            .strength = float(row.FishStrength),
            .cost = row.AppearRate > 0 ? std::round(islandRate / float(row.AppearRate)) : 0,
            .cup = row.cup,
            .exp = row.exp,
            .gem = row.Gem,
            .minWeight = row.minWeight,
            .maxWeight = row.maxWeight,
            .Luck_Require = row.luckRequired,
            .AppearRate = row.AppearRate};
}

// From passes only rows with an AppearRate above 0, so islandRate is above 0 too. With an
// islandRate of 200, two fish of one rarity at 30 and 50 add up to 0.15 + 0.25 = 0.4.
void AddBiteRate(std::vector<BiteRateRarity>& rates, const RawFishInfo& row, float islandRate)
{
    auto rate = std::ranges::find(rates, row.FishRarity, &BiteRateRarity::fishRarity);
    // A new entry starts with this row's luck, because starting at 0 would hold the minimum below
    // at 0.
    if (rate == rates.end())
        rate = rates.insert(rate, {row.FishRarity, 0, row.luckRequired});
    rate->biteRate += float(row.AppearRate) / islandRate;
    rate->luckFishBite = std::min(rate->luckFishBite, row.luckRequired);
}

} // namespace

FishConfig FishConfig::From(const RawFishInfoData& table)
{
    // The totals must be complete before the second pass divides by them. A negative AppearRate
    // counts as 0, so it cannot lower a total.
    std::map<MapType, float> islandRates;
    for (const RawFishInfo& row : table.rawFishInfos)
        islandRates[row.MapType] += float(std::max(row.AppearRate, 0));

    FishConfig config;
    // Starts with all species but Default, and each row then strikes off its own.
    config._missingFishTypes.assign(EnumValues<FishType>.begin(), EnumValues<FishType>.end());
    std::erase(config._missingFishTypes, FishType::Default);
    for (const RawFishInfo& row : table.rawFishInfos) {
        config._fishMapData[int(row.MapType)].fishData[int(row.FishType)] = RecordOf(row, islandRates[row.MapType]);
        if (row.AppearRate > 0)
            AddBiteRate(config._biteRateMaps[int(row.MapType)], row, islandRates[row.MapType]);
        std::erase(config._missingFishTypes, row.FishType);
    }
    return config;
}

int FishConfig::GetIdFishRandom(float totalPlayerLuck) const
{
    const int map = CurrentMap();
    if (!_fishMapData.contains(map)) {
        Log::Error("[FishConfig] Không tìm thấy dữ liệu cá cho map: {}", map);
        return -1;
    }

    std::vector<FishInformation> candidates = GetFishInformationList(map);
    std::erase_if(candidates,
                  [&](const auto& fish) { return fish.Luck_Require > totalPlayerLuck || fish.AppearRate <= 0; });
    if (candidates.empty()) {
        Log::Warning("[FishConfig] Không có cá nào đủ luck ({}) ở map {}", totalPlayerLuck, map);
        return -1;
    }

    int totalRate = 0;
    for (const FishInformation& fish : candidates)
        totalRate += fish.AppearRate;
    // With rates 30, 50 and 20, a draw of 45 falls to 15 and then to -35, which picks the second
    // fish. A draw of 30 falls to 0, which is not below 0, so it picks the second as well.
    int draw = Random::Int(0, totalRate);
    for (const FishInformation& fish : candidates) {
        draw -= fish.AppearRate;
        if (draw < 0)
            return int(fish.type);
    }
    // Reached only when the draw is totalRate or more.
    return int(candidates.back().type);
}

FishInformation FishConfig::GetFishInformation(int idFish, int map) const
{
    const auto island = _fishMapData.find(map);
    if (island == _fishMapData.end())
        return {};
    const auto fish = island->second.fishData.find(idFish);
    return fish == island->second.fishData.end() ? FishInformation{} : fish->second;
}

FishInformation FishConfig::GetFishRarity(int idFish) const
{
    return GetFishInformation(idFish, CurrentMap());
}

float FishConfig::GetFishStrengthList(FishRarity rarity) const
{
    float sum = 0, count = 0;
    for (const FishInformation& fish : GetFishInformationList(CurrentMap())) {
        if (fish.rarity == rarity) {
            sum += fish.strength;
            ++count;
        }
    }
    // NaN compares unequal even to itself, so a caller has to test for it with std::isnan. Fish
    // with AppearRate 0 count towards the mean.
    return count > 0 ? sum / count : std::numeric_limits<float>::quiet_NaN();
}

std::vector<FishInformation> FishConfig::GetFishInformationList(int map) const
{
    std::vector<FishInformation> list;
    if (const auto island = _fishMapData.find(map); island != _fishMapData.end())
        for (const auto& entry : island->second.fishData)
            list.push_back(entry.second);
    return list;
}

} // namespace Reelmoor
