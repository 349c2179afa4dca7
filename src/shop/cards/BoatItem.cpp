/*
 * Runs a boat's card in the shop, and holds the one way in which both shop and bag equip a boat. A
 * purchase pays, unlocks, announces, equips and then redraws; the ad route unlocks without paying.
 * The card judges ownership by a cached flag, so SetInfo refreshes that flag before it draws the
 * offer and the in-use mark.
 */
#include "shop/cards/BoatItem.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/RewardEvents.h"
#include "gameplay/sound/SoundManager.h"
#include "services/tracking/TrackingManager.h"
#include "shop/cards/CardText.h"

namespace Reelmoor {

void ChooseBoat(BoatType boat)
{
    unlocks::Equip(boat);
    TrackingManager::TrackEvent("equip_boat", "boat_type", boat);
}

void BoatItem::SetInfo()
{
    const RawBoatInfo& row = RowOf(boatType);
    data = &row;
    ShowItem(IconOf(boatType), Tables().SpriteCollection.boatRarities.at(row.BoatRarity));
    cupPoint->SetText(CupsText(row.Cup));
    UpdateGlowStatus();
    UpdateUIElements();
    ShowInUse(LooksOwned() && IsEquipped());
}

void BoatItem::OnPreview()
{
    Raise(SelectBoatEvent{.BoatType = boatType});
}

void BoatItem::OnEquip()
{
    ChooseBoat(boatType);
}

void BoatItem::EquipSkinEventCallback(const EquipBoatEvent& event)
{
    ShowInUse(event.boatType == boatType);
    UpdateGlowStatus();
}

void BoatItem::UpdateGlowStatus()
{
    isUnlocked = Profile().GetBoatUnlock(boatType);
}

void BoatItem::UpdateUIElements()
{
    const int speed = RowOf(boatType).BoatSpeed;
    // A boat that adds no speed hides the line; one with 5 shows a green "+5".
    Speed->Object().SetActive(speed > 0);
    Speed->SetText(fmt::format("Speed <color=#00FF00>+{}</color>", speed));
    ShowOffer(LooksOwned());
}

void BoatItem::OnEnable()
{
    EventManager::Instance().AddListener(this, &BoatItem::EquipSkinEventCallback);
}

bool BoatItem::IsEquipped() const
{
    return Profile().boatType == boatType;
}

void BoatItem::Buy(BuyType currency)
{
    // Asks the profile and not the cached isUnlocked, so a card that is out of date redraws itself
    // and charges nothing.
    if (Profile().GetBoatUnlock(boatType))
        return SetInfo();
    PlayClick();
    if (!CanAfford(currency))
        return ShowNotEnoughMoney();
    Pay(currency);
    // Comes before the event, because the bag answers that by rereading which boats are owned.
    Unlock();
    Raise(BoatPurchasedEvent{.PurchasedBoatType = boatType});
    OnEquip();
    SetInfo();
    Raise(ItemPurchasedEvent{.Icon = IconOf(boatType)});
}

void BoatItem::UnlockByAds()
{
    Unlock();
    OnEquip();
    Raise(BoatPurchasedEvent{.PurchasedBoatType = boatType});
}

void BoatItem::TrackAd() const
{
    // Reads data, so SetInfo must have filled the card first.
    TrackingManager::TrackEvent("buy_boat", "buy_type", data->BuyType, "boat_Type", boatType);
}

} // namespace Reelmoor
