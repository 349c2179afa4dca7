/*
 * Declares the bag's card for a single rod, which keeps the rod's type, table row and unlock flag,
 * and whose in-use mark follows whichever rod an equip event names.
 */
#pragma once

#include "data/events/ShopEvents.h"
#include "shop/cards/shopItem.h"

namespace Reelmoor {

struct RawFishingRodInfo;

// A rod in the bag, shown once it is owned.
class FishingRodInv final : public shopItem {
public:
    void SetInfo() override;
    void OnPreview() override;
    void OnEquip() override;
    void UpdateUIElements();
    void EquipSkinEventCallback(const EquipRodEvent& event) { ShowInUse(event.rodType == rodtype); }
    void OnRodPurchasedCallback(const RodPurchasedEvent& event);

    FishingRodType rodtype{};
    const RawFishingRodInfo* data = nullptr;
    bool isUnlocked = false;
    Ref<Label> luck, power;

private:
    void OnEnable() override;
};

} // namespace Reelmoor
