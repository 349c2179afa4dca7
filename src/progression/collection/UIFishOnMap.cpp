/*
 * Runs the arrival popup: it refreshes the cells, shows the page of the current island and hides
 * itself after five seconds. Greet either shows the popup, whose opening animation leads to
 * ShowCurrentIsland, or calls that directly when the popup is still up for another island.
 */
#include "progression/collection/UIFishOnMap.h"

#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "gameplay/fishing/LuckBar.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

void FishItemOnMap::UpdateLockStatus()
{
    // The base call comes first because it refreshes isUnlocked.
    SpeciesCell::UpdateLockStatus();
    itemImage->SetEnabled(isUnlocked);
}

void UIFishOnMap::Greet()
{
    if (!IsVisible())
        Show();
    else if (shownIsland != Controller().CurrentIsland())
        ShowCurrentIsland();
}

void UIFishOnMap::ShowCurrentIsland()
{
    constexpr float shownSeconds = 5;
    for (FishItemOnMap* cell : indexItems)
        cell->SetInfo();
    SetActiveMapObject();
    // A countdown left from the previous island would cut this one short: three seconds into it,
    // only two would remain.
    hiding.Stop();
    hiding = StartRoutine(AutoHideAfterDelay(shownSeconds));
}

void UIFishOnMap::Affect(DrawState& state) const
{
    // The base goes first, so that nothing it does to the state can undo a zero set below.
    HudPrompt::Affect(state);
    // The luck meter over the player can reach down to it, and matters more while it is up.
    if (ThePlayer().playerFishing->LuckBar().Object().IsActive())
        state.alpha = 0;
    for (const SceneObject* panel : Object().Parent()->Children())
        if (const auto* prompt = panel->Find<HudPrompt>(); prompt && prompt != this && prompt->IsVisible())
            state.alpha = 0;
}

void UIFishOnMap::SetActiveMapObject()
{
    const MapType island = shownIsland = Controller().CurrentIsland();
    islandMap->SetActive(island == MapType::HomePort);
    snowMap->SetActive(island == MapType::SnowPeak);
    volcanoMap->SetActive(island == MapType::VolcanoIsland);
    coconutMap->SetActive(island == MapType::CoconutIsle);
}

Routine UIFishOnMap::AutoHideAfterDelay(float seconds)
{
    co_await Seconds(seconds);
    Hide();
}

} // namespace Reelmoor
