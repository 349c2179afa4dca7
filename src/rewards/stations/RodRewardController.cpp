/*
 * Runs a rod's station in one of two modes. Normally the ring leads to rewarded ads through the
 * base class; with isGiftRod set, it leads straight to GrantRodGift. Both modes own the rod and
 * raise RodPurchasedEvent, which the listener set in Awake answers by retiring the station.
 * Retiring also releases the guide arrow if it points here.
 */
#include "rewards/stations/RodRewardController.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/RewardEvents.h"
#include "data/events/ShopEvents.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/RateUsPanel.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "progression/quests/SideQuestManager.h"
#include "rewards/stations/ProgressReward.h"
#include "rewards/stations/UpgradeBasePanel.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

// For life, because the rod may be bought while this island sleeps.
void RodRewardController::Awake()
{
    EventManager::Instance().AddListener<RodPurchasedEvent>(this, [this](const RodPurchasedEvent& event) {
        if (event.PurchasedRodType == rodType)
            Retire();
    });
}

void RodRewardController::SetInfo()
{
    GearStation::SetInfo();
    Adtext->SetActive(!isGiftRod);
    freeText->SetActive(isGiftRod);
}

void RodRewardController::UpdateRarityEffects()
{
    const FishingRodRarity rarity = RowOf(rodType).FishingRodRarity;
    // Rods of other rarities get both effects switched off.
    ShowEffects(rarity == FishingRodRarity::Epic, rarity == FishingRodRarity::Mythic);
}

// The gift skips the base class's ownership check and relies on isUnlocked in GrantRodGift. It
// also asks for the player to be near, because ProgressReward::Test can drain the ring with nobody
// there.
void RodRewardController::Action()
{
    if (!isGiftRod)
        GearStation::Action();
    else if (isPlayerNear)
        GrantRodGift();
}

void RodRewardController::OnRewardComplete()
{
    TrackingManager::TrackEvent("reward_complete", "game_mode", rodType);
    GrantItem();
    Raise(RodPurchasedEvent{.PurchasedRodType = rodType});
}

// The gift is given once: RodPurchasedEvent below leads to Retire, which sets isUnlocked. Unlike a
// rod earned with ads, this one is also equipped.
void RodRewardController::GrantRodGift()
{
    if (isUnlocked)
        return;
    GrantItem();
    Profile().MarkGiftRodReceived();
    Controller().EquipRod(rodType);
    Raise(RodPurchasedEvent{.PurchasedRodType = rodType});
    Raise(ItemPurchasedEvent{.Icon = IconOf(rodType)});
    // This must follow ItemPurchasedEvent. The upgrade panel answers that event by showing its
    // progress bar, so hiding the bar any earlier would be undone.
    SetupGiftRodUI();
    UI().rateUsPanel->SetDelayRatePanel();
}

void RodRewardController::SetupGiftRodUI()
{
    UI().upgradeBasePanel->progressBar->SetActive(false);
    UI().upgradeBasePanel->congratsText->Object().SetActive(true);
}

void RodRewardController::OnPlayerEntered()
{
    isPlayerNear = true;
    GearStation::OnPlayerEntered();
}

// An ad ring stops and refills through the base class. A gift ring only stops: left at 180
// degrees, it needs just the other half on the next visit. The ring is checked for null because
// this is also reached from OnDisable.
void RodRewardController::OnPlayerLeft()
{
    isPlayerNear = false;
    if (!isGiftRod)
        GearStation::OnPlayerLeft();
    else if (progressReward)
        progressReward->isFill = false; // it carries on from here when the player comes back
}

void RodRewardController::Retire()
{
    GearStation::Retire();
    // The guide line goes back to the quests.
    if (Controller().scrollingArrow->target.Get() == &Object()) {
        // The arrow is touched only when it points at this station, so a guide to some other place
        // is left alone.
        Controller().scrollingArrow->SetTarget(nullptr);
        Controller().sideQuestManager->UpdateArrowTarget();
    }
}

std::string RodRewardController::Placement() const
{
    return fmt::format("reward_rod_{}", rodType);
}

} // namespace Reelmoor
