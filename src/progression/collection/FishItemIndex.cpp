/*
 * Runs one species' cell in the book. A tap on an unlocked cell raises an event by which the
 * listening cells move the highlight, then has the panel show the details. The latest pick is
 * stored in the panel, so a refreshed cell can find out whether it should be highlighted.
 */
#include "progression/collection/FishItemIndex.h"

#include "core/events/EventManager.h"
#include "data/DisplayName.h"
#include "data/events/ProgressionEvents.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/collection/FishIndexPanel.h"
#include "progression/collection/FishLooks.h"

namespace Reelmoor {

void FishItemIndex::SetInfo()
{
    SpeciesCell::SetInfo();
    // Set before the frame and the texts, since both are drawn from it.
    fishRarity = data.FishRarity;
    ShowRarityFrame(*rarityImage, fishRarity);
    UpdateUIElements();
}

void FishItemIndex::UpdateUIElements()
{
    fishName->SetText(DisplayName(fishtype));
    Raritytext->SetText(InRarityColor(DisplayName(fishRarity), fishRarity));
}

void FishItemIndex::UpdateLockStatus()
{
    constexpr Color silhouette{0, 0, 0, 0.62f};
    SpeciesCell::UpdateLockStatus();
    itemImage->SetTint(isUnlocked ? colors::White : silhouette);
    // An empty `pickedFish` equals no species, so nothing is highlighted before the first tap.
    selectingbg->SetActive(isUnlocked && UI().fishIndexPanel->pickedFish == fishtype);
}

void FishItemIndex::OnItemClicked()
{
    // A locked cell stops here, leaving the earlier pick and its details in place.
    if (!isUnlocked)
        return Log::Info("FishType: {} is not unlocked. No action taken on click.", fishtype);
    // The event carries the species itself, so the cells' callback does not depend on
    // `pickedFish`, which is still the old one here.
    Raise(SelectFishItemEvent{.SelectedFishType = fishtype});
    UI().fishIndexPanel->pickedFish = fishtype;
    UI().fishIndexPanel->OnFishItemSelected(*this);
    PlayClick();
}

void FishItemIndex::OnEnable()
{
    SpeciesCell::OnEnable();
    EventManager::Instance().AddListener(this, &FishItemIndex::SelectFishItemEventCallback);
}

void FishItemIndex::SelectFishItemEventCallback(const SelectFishItemEvent& event)
{
    if (isUnlocked)
        selectingbg->SetActive(event.SelectedFishType == fishtype);
}

} // namespace Reelmoor
