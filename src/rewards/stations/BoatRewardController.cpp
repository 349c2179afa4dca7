/*
 * Offers a boat in one of two ways, chosen by its BuyType. A boat paid for with ads goes through
 * the ring and the base class's ad count, while one with a price is bought as the player walks in.
 * Both ways end in UnlockBoat, whose event comes back to the listener set in Awake and retires the
 * station.
 */
#include "rewards/stations/BoatRewardController.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/ShopEvents.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

// For life, because the boat may be bought while this island sleeps.
void BoatRewardController::Awake()
{
    EventManager::Instance().AddListener<BoatPurchasedEvent>(this, [this](const BoatPurchasedEvent& event) {
        if (event.PurchasedBoatType == boatType)
            Retire();
    });
}

void BoatRewardController::UpdateUIElements()
{
    const RawBoatInfo& row = RowOf(boatType);
    GearStation::UpdateUIElements();
    gemCountText->SetText(std::to_string(row.Diamon));
    dollaCountText->SetText(std::to_string(row.Gold));
    cost->SetActive(row.BuyType == BuyType::Video);
    DiamondObj->SetActive(row.BuyType == BuyType::Diamond);
    // Gold is what remains when the price is neither ads nor gems. It is read from the two tags
    // just set, so this line has to come after them.
    DollaObj->SetActive(!cost->IsActive() && !DiamondObj->IsActive());
}

// For a boat with a price the emptied ring does nothing, since walking in has already tried the
// purchase.
void BoatRewardController::Action()
{
    if (RowOf(boatType).BuyType == BuyType::Video)
        GearStation::Action();
}

void BoatRewardController::OnRewardComplete()
{
    TrackingManager::TrackEvent("reward_complete", "game_mode", boatType);
    // GrantItem goes first because it flies the cups only for an item not yet owned, and
    // UnlockBoat makes the boat owned.
    GrantItem();
    UnlockBoat();
}

void BoatRewardController::TryPurchaseBoat()
{
    // Without this check, walking in again could charge for a boat the player already has.
    if (unlocks::IsOwned(boatType))
        return;
    const RawBoatInfo& row = RowOf(boatType);
    if (row.BuyType == BuyType::Gold) {
        // Having exactly the price is enough: 500 gold buys a boat that costs 500 and leaves 0.
        if (Profile().Gold < row.Gold)
            return Log::Info("Not enough gold!");
        Profile().ChangeGold(-row.Gold);
        UnlockBoat();
    } else if (row.BuyType == BuyType::Diamond) {
        if (Profile().Gem < row.Diamon)
            return Log::Info("Not enough diamonds!");
        Profile().ChangeDiamond(-row.Diamon);
        UnlockBoat();
    }
}

// The profile names the new boat before the event is raised, so listeners already see it in use.
// The save at the end also covers the price taken in TryPurchaseBoat.
void BoatRewardController::UnlockBoat()
{
    unlocks::Own(boatType);
    Profile().boatType = boatType;
    Raise(BoatPurchasedEvent{.PurchasedBoatType = boatType});
    unlocks::Equip(boatType);
    Profile().Save();
}

void BoatRewardController::OnPlayerEntered()
{
    // The ring is started before the purchase is tried. A purchase retires the station, which
    // stops the ring again; in the reverse order the ring would be started on a retired station.
    GearStation::OnPlayerEntered();
    TryPurchaseBoat();
}

std::string BoatRewardController::Placement() const
{
    return fmt::format("reward_boat_{}", boatType);
}

} // namespace Reelmoor
