/*
 * Keeps the outfit cards, the name and the stats current while the shop is open. Opening reads
 * them all from the profile, and after that events drive the changes. Listeners live from OnEnable
 * to OnDisable, so a hidden shop hears nothing and has to be refreshed on opening.
 */
#include "shop/outfits/ShopOutfitPanel.h"

#include "core/events/EventManager.h"
#include "data/events/ProfileEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/UIManager.h"
#include "shop/cards/Picking.h"
#include "shop/cards/ShopOutfitItem.h"
#include "shop/outfits/RenamePlayer.h"
#include "shop/outfits/SkinPreviewZone.h"
#include "shop/traders/TraderPrompt.h"

namespace Reelmoor {

void ShopOutfitPanel::SetOutfitsInfo()
{
    for (ShopOutfitItem* card : outfits)
        card->SetInfo();
}

void ShopOutfitPanel::OnChangeNameClicked()
{
    // The routine returns no name; the label changes when PlayerNameChangedEvent arrives.
    StartRoutine(RenamePlayer());
}

void ShopOutfitPanel::OnClose()
{
    SkinPreviewZone->ResetPlayerView();
    ReturnToPlay(*this);
}

void ShopOutfitPanel::OnEnable()
{
    auto& events = EventManager::Instance();
    events.AddListener<SelectOutfitEvent>(this,
                                          [this](const SelectOutfitEvent& e) { Pick(characterType, e.CharacterType); });
    events.AddListener<EquipOutfitEvent>(this, [this] {
        SetOutfitsInfo();
        ShowStats();
    });
    events.AddListener<PlayerNameChangedEvent>(
        this, [this](const PlayerNameChangedEvent& event) { playerName->SetText(event.NewName); });
    // The events only say that something changed. ShowStats reads the totals from the profile, so
    // the profile must be up to date before one is raised.
    const auto showStats = [this] { ShowStats(); };
    events.AddListener<EquipRodEvent>(this, showStats);
    events.AddListener<luckEvent>(this, showStats);
    events.AddListener<strengthEvent>(this, showStats);
    events.AddListener<SelectPetEvent>(this, showStats);
}

void ShopOutfitPanel::OnDisable()
{
    // Removes whatever was registered under `this`, so a new listener needs the same owner.
    EventManager::Instance().RemoveListeners(this);
}

void ShopOutfitPanel::OnInAnimationStart()
{
    characterType = Profile().characterType;
    SetOutfitsInfo();
    scrollRect->ScrollToStart();
    petScrollRect->ScrollToStart();
    playerName->SetText(Profile().PlayerName);
    ShowStats();
}

void ShopOutfitPanel::OnOutAnimationFinish()
{
    // Forgets an outfit that was picked but not put on.
    characterType = Profile().characterType;
}

void ShopOutfitPanel::ShowPage(bool pets)
{
    PlayClick();
    // Both scrollers and both tab marks switch together, so one page shows at a time.
    scrollRect->Object().SetActive(!pets);
    outfitsTabLit->SetActive(!pets);
    petScrollRect->Object().SetActive(pets);
    petsTabLit->SetActive(pets);
}

void ShopOutfitPanel::ShowStats()
{
    const auto [strength, luck] = Profile().GetTotalStats();
    // Up to seven significant digits without trailing zeros: 12.5 stays 12.5, and 3.0 becomes 3.
    luckTxt->SetText(fmt::format("Luck <color=#00FF00> +{:.7g}</color>", luck));
    powerTxt->SetText(fmt::format("Power <color=#00FF00> +{:.7g}</color>", strength));
}

} // namespace Reelmoor
