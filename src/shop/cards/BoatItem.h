#pragma once

#include "data/events/ShopEvents.h"
#include "shop/cards/GearCard.h"

namespace Reelmoor {

// A boat in the boat shop.
class BoatItem final : public GearCard {
public:
    void SetInfo() override;
    void OnPreview() override;
    void OnEquip() override;
    void EquipSkinEventCallback(const EquipBoatEvent& event);
    void UpdateGlowStatus();
    void UpdateUIElements();
    BoatType GetBoatType() const { return boatType; }

    BoatType boatType{};
    Ref<Label> Speed;

private:
    void OnEnable() override;
    bool LooksOwned() const { return isUnlocked || boatType == BoatType::Raft; }

    unlocks::Item Item() const override { return boatType; }
    bool IsEquipped() const override;
    void Buy(BuyType currency) override;
    void UnlockByAds() override;
    void TrackAd() const override;
};

// Equips a boat that the player picked from a card, and reports the choice.
void ChooseBoat(BoatType boat);

} // namespace Reelmoor
