#pragma once

#include "data/events/ShopEvents.h"
#include "shop/bag/FishGridPanel.h"

#include <string>

namespace Reelmoor {

class BarItem;
class FishingRodInv;
class Label;
class PetInvItem;
class ShipInv;

// The bag: the fish, and the rods, boats and pets that the player owns. It keeps the bag's capacity.
class UIInventoryPanel final : public FishGridPanel {
public:
    static constexpr int INITIAL_SLOT_COUNT = 100, SLOT_INCREMENT = 20;
    static constexpr int MAX_FISH_INVENTORY = 350; // the bag that the game is tuned for; the capacity may pass it
    static constexpr const char* SLOT_COUNT_KEY = "inventory_slot_count";

    // Shows the bag, at the tab it was left on.
    void SetInfo();
    void SetRodInfo();
    void SetBoatInfo();
    void SetPetInfo();
    void OnClose();

    bool CanAddFishToInventory(int count) const;
    void UpdateNewlyCaughtFish(FishType fishType, float weight);

    void ShowSlotOffer(bool shown);
    // Asks for the ad that pays with UnlockMoreSlots.
    void OnRewardBtn();
    void UnlockMoreSlots();
    void UpdateSlotCountText();

    // For developers.
    static void UnlockAllPetsAndEquipFirstThree();

    int currentMaxSlots = 0;
    FishingRodType _fishingRodType{};
    BoatType _boatType{};
    BarType _tapSelectType = BarType::Rod; // a plain index into the two lists below

    std::vector<Ref<SceneObject>> BarObjects;
    std::vector<Ref<BarItem>> barItems;
    std::vector<Ref<FishingRodInv>> rodItems;
    std::vector<Ref<ShipInv>> boatItems;
    std::vector<Ref<PetInvItem>> petItems;
    Ref<Label> totalSlot;
    Ref<SceneObject> noFishText, noPetsText;
    Ref<SceneObject> buySlotPanel;
    Ref<Label> currentSlotCount, newSlotCount;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInAnimationStart() override;

    void OnSelectTap(const SelectTapEvent& event);
    void ShowFish();
    void ShowCount();
    Routine AnimateCapacity();

    Tween popIn;
    RoutineHandle capacityAnimation;
};

void BuildInventoryLayout(UIInventoryPanel& panel);

} // namespace Reelmoor
