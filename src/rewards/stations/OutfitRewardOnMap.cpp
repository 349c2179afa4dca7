/*
 * Adapts the ad-counting station to outfits: it retires on a full count as well as on ownership,
 * shows effects by rarity, and puts the outfit on once it is earned.
 */
#include "rewards/stations/OutfitRewardOnMap.h"

#include "data/GameData.h"
#include "engine/base/Enum.h"

namespace Reelmoor {

// The counts must be loaded before this runs, which Refresh sees to.
void OutfitRewardOnMap::DeactiveOutfitOnMap()
{
    if (adWatchCount >= adCountRequired || unlocks::IsOwned(characterType))
        Retire();
}

void OutfitRewardOnMap::UpdateRarityEffects()
{
    const SkinRarity rarity = RowOf(characterType).SkinRarity;
    if (mythicEffect)
        mythicEffect->SetActive(rarity == SkinRarity::mythic);
    if (legendaryEffect)
        legendaryEffect->SetActive(rarity == SkinRarity::legend);
}

// No purchase event is raised here to retire the station through a listener, so it retires itself.
void OutfitRewardOnMap::OnRewardComplete()
{
    GrantItem();
    unlocks::Equip(characterType);
    Retire();
}

std::string OutfitRewardOnMap::Placement() const
{
    return fmt::format("reward_outfit_{}", characterType);
}

} // namespace Reelmoor
