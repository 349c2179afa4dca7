/*
 * Turns a caught fish id into its reward. AddFishInInventory checks bag space and then the fish
 * table, and either refusal abandons the turn before Reward is reached. Reward writes the catch to
 * the profile, saves it, and then tells the hotbar, tracking, the notification and the event
 * listeners. ReportFishToQuest comes last and passes on only what the current quest counts.
 */
#include "gameplay/fishing/PlayerFishing.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/FishNotification.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/hud/GameplayPanel.h"
#include "progression/quests/ChainQuestManager.h"
#include "services/tracking/TrackingManager.h"
#include "shop/bag/UIInventoryPanel.h"
#include "shop/hotbar/ItemSelectInGame.h"

namespace Reelmoor {

void PlayerFishing::AddFishInInventory()
{
    constexpr float castButtonSeconds = 0.25f;
    // A full bag also stops auto fishing, whereas a bad table row below goes on to the next turn.
    if (!UI().inventoryPanel->CanAddFishToInventory(1)) {
        Log::Info("[ADD_FISH] Inventory full!");
        UI().fishNotification->NotifyInventoryFull();
        AbandonTurn();
        return UI().gameplayPanel->StopAutoFishing();
    }
    const FishInformation record = Tables().fishConfig.GetFishInformation(_idFish, Controller().Map);
    if (record.type == FishType::Default || record.AppearRate <= 0) {
        Log::Error("[ADD_FISH] Invalid fish info for ID={} on map={}", _idFish, Controller().Map);
        AbandonTurn();
        return CompleteTurnAndContinue();
    }

    _fish = _fishingRod->Bait().FishBite(_idFish);
    // A missing fish object costs only the visual. The reward is read from the table record, so
    // Reward may hand a null _fish to Notify.
    if (!_fish)
        Log::Warning("[ADD_FISH] Spawn failed for ID={}, but rewarding anyway", _idFish);
    _fishingRod->Bait().Pull();
    Reward(record);
    // The flags are read when the delay ends, not when it starts, because the player may put the
    // rod away or cast again in that quarter second.
    tween::Delay(this, castButtonSeconds, [this] {
        if (_isBring && !_isFishing)
            UI().gameplayPanel->ShowCastButton();
    });
}

void PlayerFishing::Reward(const FishInformation& fish)
{
    PlayerProfile& profile = Profile();
    // Read before SetUnlockFish, which would make a first catch look already known and lose its
    // "new" mark in Notify.
    const bool wasKnown = profile.IsFishUnlocked(fish.type);
    profile.SetUnlockFish(fish.type);
    profile.AddFishToInventory(fish.type, fish.rarity);
    profile.AddCupPoint(fish.cup);
    profile.SetExp(fish.exp);
    // Experience saves with nothing of its own, and belongs to the same commit as the fish.
    profile.Save();

    ItemSelectInGame::OnNewFishCaught(fish.type);
    TrackingManager::TrackEvent("Catch_Fish", "fish_type", fish.type);
    UI().fishNotification->Notify(_fish, !wasKnown);
    // The event object is a member used again for each catch, so both fields must be set before it
    // is raised.
    _catchFishEvent.fishType = fish.type;
    _catchFishEvent.fishRarity = fish.rarity;
    Raise(_catchFishEvent);
    ReportFishToQuest(fish.type, fish.rarity);
}

void PlayerFishing::ReportFishToQuest(FishType type, FishRarity rarity)
{
    ChainQuestManager* quests = Controller().chainQuestManager;
    if (!quests->currentQuest)
        return;
    // The quest kind decides the argument: a rarity quest gets the rarity, a type quest the type,
    // an any-fish quest neither. Other kinds get no report.
    const ChainQuestType wanted = quests->currentQuest->ChainQuestType;
    Log::Info("[Quest] Reporting: {} (rarity {}) | Quest: {}", type, rarity, wanted);
    if (wanted == ChainQuestType::CatchAnyFish)
        quests->ReportAction(wanted);
    else if (wanted == ChainQuestType::CatchFishRarity)
        quests->ReportAction(wanted, rarity);
    else if (wanted == ChainQuestType::CatchFishType)
        quests->ReportAction(wanted, type);
}

} // namespace Reelmoor
