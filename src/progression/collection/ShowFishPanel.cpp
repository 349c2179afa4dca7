/*
 * Rebuilds the picker's cells from the profile each time the window starts to open, so catches
 * made since the last time are there.
 */
#include "progression/collection/ShowFishPanel.h"

#include "core/utils/DeviceUtils.h"
#include "data/PlayerProfile.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/collection/FishItemShow.h"

namespace Reelmoor {

void ShowFishPanel::OnInAnimationStart()
{
    UpdateFishDisplay();
}

void ShowFishPanel::Close()
{
    Hide();
    PlayClick();
}

void ShowFishPanel::UpdateFishDisplay()
{
    for (const FishItemShow* cell : std::exchange(spawnedFishItems, {}))
        cell->Object().Destroy();

    std::vector<CaughtFishItem> caught = Profile().GetCaughtFishTypes();
    // Descending by the rarity in the save, and stable, so equals keep the profile's order:
    // rarities 1, 3, 1 become 3, then the two 1s as they came.
    std::ranges::stable_sort(caught, std::greater(), &CaughtFishItem::rarity);
    for (const CaughtFishItem& species : caught) {
        auto& cell = fishItemTemplate.Instantiate(&fishContainer->Object()).Get<FishItemShow>();
        cell.Initialize(species.type);
        spawnedFishItems.emplace_back(cell);
    }
    emptyHint->SetActive(caught.empty());
    scrollRect->ScrollToStart();
}

void ShowFishPanel::SetTablet()
{
    constexpr float tabletScale = 0.8f;
    // The scale is set outright, so a second call does not shrink the window further.
    panel->SetLocalScale(Vec3(DeviceUtils::GetDeviceType() == DeviceType::Tablet ? tabletScale : 1));
}

} // namespace Reelmoor
