/*
 * Converts the rod table into records keyed by FishingRodType value and hands out copies of them,
 * singly or as a list.
 */
#include "data/config/FishingRodConfig.h"

namespace Reelmoor {

FishingRodConfig FishingRodConfig::From(const RawFishingRodInfoData& table)
{
    FishingRodConfig config;
    // The key comes from the row's type and not its position, so row order does not matter, but a
    // second row of one type replaces the first.
    for (const RawFishingRodInfo& row : table.rawFishingRodInfos)
        config._fishingRodData[int(row.FishingRodType)] = {.type = row.FishingRodType,
                                                           .rarity = row.FishingRodRarity,
                                                           .strength = float(row.FishingRodStrength),
                                                           .reducedFishStrength = float(row.reducedFishStrength),
                                                           .luck = row.luck,
                                                           .cost = float(row.Gold)};
    return config;
}

FishingRodInformation FishingRodConfig::GetFishingRodInformation(int idFishingRod) const
{
    const auto found = _fishingRodData.find(idFishingRod);
    return found == _fishingRodData.end() ? FishingRodInformation{} : found->second;
}

std::vector<FishingRodInformation> FishingRodConfig::GetFishingRodInformationList() const
{
    std::vector<FishingRodInformation> list;
    // The map is sorted by key, so the list comes out in order of FishingRodType value.
    for (const auto& entry : _fishingRodData)
        list.push_back(entry.second);
    return list;
}

} // namespace Reelmoor
