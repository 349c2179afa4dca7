/*
 * Shows one species in the picker and keeps its mark on the species in hand. Initialize must run
 * first, since it fills the fields that a tap and the selection event rely on. A tap raises
 * SelectFishEvent and leaves the mark alone, which moves when the event comes back to the enabled
 * cells.
 */
#include "progression/collection/FishItemShow.h"

#include "core/events/EventManager.h"
#include "data/DisplayName.h"
#include "data/GameData.h"
#include "data/events/GameplayEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/collection/FishLooks.h"
#include "progression/collection/ShowFishPanel.h"

namespace Reelmoor {

void FishItemShow::Initialize(FishType type)
{
    fishType = type;
    data = RowOf(type);
    fishRarity = data.FishRarity;
    Object().AddAlias(fmt::format("{}", type));
    ShowFishPicture(*fishImage, type);
    ShowRarityFrame(*rarityImage, fishRarity);
    fishName->SetText(DisplayName(type));
    Raritytext->SetText(DisplayName(fishRarity));
    // Before anything has been held, the carried species reads as the table's first.
    SelectedFish->SetActive(ThePlayer().isFishCalt && ThePlayer().fishTypeCalf == int(type));
}

void FishItemShow::OnItemClicked()
{
    PlayClick();
    Raise(SelectFishEvent{.FishType = fishType, .FishRarity = fishRarity});
    UI().showFishPanel->Hide();
}

void FishItemShow::OnEnable()
{
    EventManager::Instance().AddListener(this, &FishItemShow::OnFishSelected);
}

void FishItemShow::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

// The cell of the chosen species turns its mark on and the others turn theirs off, so no cell
// needs to know which was marked before.
void FishItemShow::OnFishSelected(const SelectFishEvent& event)
{
    SelectedFish->SetActive(event.FishType == fishType);
}

} // namespace Reelmoor
