/*
 * Runs one island's tab: it counts the known species among its rows and shows or hides the
 * island's cells. SetInfo supplies the rows and the first count. A tap raises SelectMapEvent, and
 * each enabled tab compares it with its own island, so selecting one deselects the rest without a
 * list of tabs.
 */
#include "progression/collection/MapItem.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "data/events/ProgressionEvents.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/collection/FishIndexPanel.h"

namespace Reelmoor {

void MapItem::SetInfo(std::vector<RawFishInfo> fishList)
{
    fishInMap = std::move(fishList);
    totalFishCount = int(fishInMap.size());
    UpdateFishCount();
}

void MapItem::OnMapClicked()
{
    if (isSelected)
        return;
    Raise(SelectMapEvent{.MapSelectType = mapType});
    UI().fishIndexPanel->SelectMapItem(*this);
    PlayClick();
}

void MapItem::UpdateBackgroundState(MapType selectedMapType)
{
    // Deselect passes None, which matches no tab that has an island.
    isSelected = selectedMapType == mapType;
    mapContent->SetActive(isSelected);
    selectedItem->SetActive(isSelected);
    UnselectedItem->SetActive(!isSelected);
}

int MapItem::CalculateCaughtFish() const
{
    return int(std::ranges::count_if(fishInMap, [](const auto& row) { return Profile().GetFishUnlock(row.FishType); }));
}

void MapItem::UpdateDisplay()
{
    if (!totalValue)
        return Log::Warning("totalValue is null in MapItem");
    // Known over total: 3 known species out of 12 read as 3/12.
    totalValue->SetText(fmt::format("{}/{}", caughtFishCount, totalFishCount));
}

void MapItem::UpdateFishCount()
{
    caughtFishCount = CalculateCaughtFish();
    UpdateDisplay();
}

void MapItem::OnFishCaught(const CatchFishEvent& event)
{
    // Recounts from the profile instead of adding one, so a second catch of a known species leaves
    // the figure alone.
    if (std::ranges::count(fishInMap, event.fishType, &RawFishInfo::FishType) > 0)
        UpdateFishCount();
}

void MapItem::OnEnable()
{
    EventManager::Instance().AddListener(this, &MapItem::SelectMapEventCallback);
}

void MapItem::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void MapItem::SelectMapEventCallback(const SelectMapEvent& event)
{
    UpdateBackgroundState(event.MapSelectType);
}

} // namespace Reelmoor
