/*
 * Drives the fish book: it fills the island tabs, keeps one selected, shows one species' details
 * and counts the discovered ones. On opening, the tabs get their rows before one is selected,
 * because the selection searches those rows. Discovery is asked of the player's profile each time
 * rather than stored here. Tabs and taps both lead to OnFishItemSelected, and ClearFishInfo stands
 * in when there is no species to show.
 */
#include "progression/collection/FishIndexPanel.h"

#include "core/events/EventManager.h"
#include "data/DisplayName.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/hud/FormatNumber.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/collection/FishItemIndex.h"
#include "progression/collection/FishLooks.h"
#include "progression/collection/MapItem.h"

namespace Reelmoor {
namespace {

constexpr const char* NotCaught = "Not caught yet";

// Takes a pointer so that the algorithms over `indexItems` can use it directly as their predicate.
bool IsDiscovered(const FishItemIndex* cell)
{
    return Profile().GetFishUnlock(cell->fishtype);
}

} // namespace

// The book opens on this island's page, with the first fish caught there.
void FishIndexPanel::OnInAnimationStart()
{
    SetupMaps();
    // Forgets the tab of the last opening. Otherwise SelectMapItem would return early for the same
    // island and leave old details on show.
    currentSelectedMapItem = nullptr;
    SelectMapByCurrentIsland();
    UpdateTotalFishDisplay();
    // Still null when no tab belongs to the current island, and then the whole book is searched.
    // An island with nothing discovered keeps the "Unknown" details.
    if (!currentSelectedMapItem)
        AutoSelectFirstUnlockedFish();
    for (FishItemIndex* cell : indexItems)
        cell->UpdateLockStatus();
}

void FishIndexPanel::OnClose()
{
    Hide();
    PlayClick();
}

void FishIndexPanel::SelectMapItem(MapItem& selectedItem)
{
    if (currentSelectedMapItem == &selectedItem)
        return;
    currentSelectedMapItem = selectedItem;
    for (MapItem* tab : mapItems)
        tab->UpdateBackgroundState(selectedItem.mapType);

    // Goes by the order of the island's rows, not of the cells: with rows A, B, C and just B and C
    // discovered, B is shown. `pickedFish` stays as it was, since no cell was tapped.
    for (const RawFishInfo& row : selectedItem.fishInMap)
        for (const FishItemIndex* cell : indexItems)
            if (cell->fishtype == row.FishType && IsDiscovered(cell))
                return OnFishItemSelected(*cell);
    ClearFishInfo();
}

void FishIndexPanel::OnFishItemSelected(const FishItemIndex& fishItem)
{
    const auto& rows = Tables().rawFishInfo.rawFishInfos;
    const auto row = std::ranges::find(rows, fishItem.fishtype, &RawFishInfo::FishType);
    // A species without a row is logged and shown as unknown, and the end iterator is not read.
    if (row == rows.end()) {
        Log::Warning("RawFishInfo not found for {}", fishItem.fishtype);
        return ClearFishInfo();
    }
    fishName->SetText(InRarityColor(DisplayName(row->FishType), row->FishRarity));
    fishRarity->SetText(InRarityColor(DisplayName(row->FishRarity), row->FishRarity));
    fishWeight->SetText(FormatNumber::FormatKg(row->minWeight) + " - " + FormatNumber::FormatKg(row->maxWeight));
    const float best = Profile().GetBestCaughtWeight(row->FishType);
    // A best of 0 means there is no weight to show; 3.456 is shown as "3.46 kg".
    bestCaughtWeight->SetText(best > 0 ? fmt::format("{:.2f} kg", best) : NotCaught);
    ShowFishPicture(*fishImage, row->FishType);
}

void FishIndexPanel::UnlockAllFish()
{
    for (FishItemIndex* cell : indexItems) {
        Profile().SetUnlockFish(cell->fishtype);
        cell->UpdateLockStatus();
    }
    // One save after the loop covers all the unlocks.
    Profile().Save();
    UpdateTotalFishDisplay();
    PlayClick();
}

void FishIndexPanel::OnEnable()
{
    // The panel hears catches just while it is enabled. Those it misses are picked up by the
    // recount on opening.
    EventManager::Instance().AddListener(this, &FishIndexPanel::OnFishCaught);
}

void FishIndexPanel::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void FishIndexPanel::Start()
{
    for (FishItemIndex* cell : indexItems)
        cell->SetInfo();
    UpdateTotalFishDisplay();
    AutoSelectFirstUnlockedFish();
}

void FishIndexPanel::OnFishCaught(const CatchFishEvent&)
{
    // The count comes from the profile, so a catch has to be recorded there before the event for
    // the title to include it. Cells refresh their locks on the next opening.
    UpdateTotalFishDisplay();
}

void FishIndexPanel::SetupMaps()
{
    const auto livesNowhere = [](const RawFishInfo& row) {
        return std::ranges::count(Tables().fishConfig._missingFishTypes, row.FishType) > 0;
    };
    for (MapItem* tab : mapItems) {
        std::vector<RawFishInfo> rows = FishOfIsland(tab->mapType);
        std::erase_if(rows, livesNowhere);
        // The rows are moved into the tab, where SelectMapItem later reads them as `fishInMap`.
        tab->SetInfo(std::move(rows));
    }
}

void FishIndexPanel::SelectMapByCurrentIsland()
{
    // When no tab matches, nothing is selected, which OnInAnimationStart detects by the null tab.
    for (MapItem* tab : mapItems)
        if (tab->mapType == Controller().CurrentIsland())
            return SelectMapItem(*tab);
}

void FishIndexPanel::AutoSelectFirstUnlockedFish()
{
    // With nothing discovered, the details are left as they are.
    if (const auto cell = std::ranges::find_if(indexItems, IsDiscovered); cell != indexItems.end())
        OnFishItemSelected(**cell);
}

void FishIndexPanel::ClearFishInfo()
{
    fishName->SetText("Unknown");
    fishRarity->SetText("Unknown");
    fishWeight->SetText("Weight: -");
    bestCaughtWeight->SetText(NotCaught);
    fishImage->SetSprite("icons/fish_unknown");
}

void FishIndexPanel::UpdateTotalFishDisplay()
{
    // Counts cells, not table rows: 40 cells with 7 discovered give "FISH INDEX (7/40)".
    totalFishCount = int(indexItems.size());
    caughtFishCount = CalculateCaughtFish();
    totalFish->SetText(fmt::format("FISH INDEX ({}/{})", caughtFishCount, totalFishCount));
}

int FishIndexPanel::CalculateCaughtFish() const
{
    return int(std::ranges::count_if(indexItems, IsDiscovered));
}

} // namespace Reelmoor
