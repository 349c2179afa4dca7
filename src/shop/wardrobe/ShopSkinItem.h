#pragma once

#include "art/characters/Look.h"
#include "data/types/ItemTypes.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class Image;
class Label;
struct AccessoryUnit;
struct ShopUnitData;

// One accessory's tile in the wardrobe. It follows its ownership record.
class ShopSkinItem final : public Component {
public:
    // The row must have a record. It takes that record's callbacks over from any earlier tile.
    void LoadData(AccessoryType _type, const ShopUnitData& data);
    const ShopUnitData& UnitData() const { return *unitData; }
    AccessoryUnit& UnitProfile() const { return *unitProfile; }
    bool Shows(AccessoryType itemType, int id) const;
    // Pictures the accessory on that body.
    void ShowOn(BodyType body);

    // Not owned yet, and to be had without ads; with them.
    bool IsPurchaseGold() const;
    bool IsPurchaseReward() const;
    // "1/3": the ads watched, of those needed.
    std::string AdProgress() const;
    // On the player as they look now. A set is worn only while its pieces are.
    bool IsWorn() const;

    void OnUsing();
    void OnPurchased();

    // Highlights it and has the preview try it on.
    void Select();
    bool IsSelected() const;
    void SetSelected(bool isSelected);
    void UnSlect() { SetSelected(false); }

    Ref<Image> icon, rarityImage, costIcon;
    Ref<Label> title, cupPoint, costText;
    Ref<Label> priceText; // a premium set's ad progress
    Ref<SceneObject> selectingTick, locked, selectingBg;

private:
    void ShowCost();

    AccessoryType type{};
    const ShopUnitData* unitData = nullptr;
    AccessoryUnit* unitProfile = nullptr;
};

} // namespace Reelmoor
