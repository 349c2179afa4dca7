#pragma once

#include "data/events/ShopEvents.h"
#include "shop/cards/shopItem.h"

namespace Reelmoor {

struct RawBoatInfo;

// A boat in the bag, shown once it is owned.
class ShipInv final : public shopItem {
public:
    void SetInfo() override;
    void OnPreview() override;
    // Tapping the boat in use puts it away, for the raft.
    void OnEquip() override;
    void UpdateUIElements();
    void EquipSkinEventCallback(const EquipBoatEvent& event) { ShowInUse(event.boatType == boatType); }
    BoatType GetBoatType() const { return boatType; }

    BoatType boatType{};
    const RawBoatInfo* data = nullptr;
    bool isUnlocked = false;
    Ref<Label> speed;

private:
    void OnEnable() override;
};

} // namespace Reelmoor
