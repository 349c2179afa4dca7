#pragma once

#include "data/types/ItemTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Reelmoor {

class Image;
class RectTransform;

// One of the hotbar's six slots: from the left the rod, the boat and four fish from the bag.
// A tap takes its item in hand, and a second tap puts it away.
class ItemSelectInGame : public Component {
public:
    static constexpr std::size_t SlotCount = 6;

    // Rebuilds every slot from the profile. Call it after changing the rod, the boat, the bag or the held fish.
    static void UpdateSlots();
    // These shift the fish slots along instead, until the next UpdateSlots.
    static void OnNewFishCaught(FishType newFishType);
    static void OnFishSelectedFromInventory(FishType newFishType);
    // Takes the rod in hand as a tap on its slot does, letting go of a carried fish or the boat; nothing when it is
    // in hand already.
    static void TakeRod();

    void ToggleSelect();
    void Deselect();
    bool IsSelected() const { return isSelected; }

    Ref<SceneObject> ItemSelect; // the highlight
    Ref<Image> itemImage;
    Ref<SceneObject> backdrop; // behind the item, if there is one
    FishType currentFishType = FishType::Default;
    FishingRodType currentRodType = FishingRodType::Rod_Normal;
    BoatType currentBoatType = BoatType::Raft;
    bool isFishingRodSlot = false, isBoatSlot = false;

private:
    void Awake() override;
    void Start() override { StartRoutine(InitializeSlots()); }
    void OnDestroy() override;
    Routine InitializeSlots();

    static std::vector<FishType> ShownFish();
    static void ShowFish(const std::vector<FishType>& types);
    static void UnmarkGear();
    void TakeGear();
    void TakeFish();
    void Mark(bool selected);
    void ShowItem(const Sprite& icon);

    static inline std::vector<Ref<ItemSelectInGame>> allItems;
    bool isSelected = false;
};

// Gives `place` its size and fills it with the slots.
RectTransform& BuildHotbarLayout(RectTransform& place);

} // namespace Reelmoor
