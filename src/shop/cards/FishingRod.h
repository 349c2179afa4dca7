/*
 * Declares the rod's card on top of the shared gear card: the public part holds the rod type and
 * the widgets drawn for it, and the private overrides answer what the base class asks while
 * buying, equipping and tracking.
 */
#pragma once

#include "data/events/ShopEvents.h"
#include "shop/cards/GearCard.h"

namespace Reelmoor::cards {

// A rod in the rod shop.
class FishingRod final : public GearCard {
public:
    void SetInfo() override;
    void OnPreview() override;
    void OnEquip() override;
    void EquipSkinEventCallback(const EquipRodEvent& event);
    void UpdateGlowStatus();
    void UpdateUIElements();

    FishingRodType rodtype{};
    Ref<SceneObject> purchased;
    Ref<Label> luck, strength;

private:
    void OnEnable() override;

    unlocks::Item Item() const override { return rodtype; }
    bool IsEquipped() const override;
    void Buy(BuyType currency) override;
    void UnlockByAds() override;
    void TrackAd() const override;
};

} // namespace Reelmoor::cards
