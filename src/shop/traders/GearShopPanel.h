#pragma once

#include "core/ui/BaseUI.h"
#include "engine/render/Sprite.h"

namespace Reelmoor {

class Image;
class Label;
class ScrollView;

// What the rod shop and the boat shop have in common: a list of cards, and a large picture of the one last picked.
class GearShopPanel : public BaseUI {
public:
    // Refreshes the cards. It does not show the shop.
    virtual void SetInfo() = 0;
    // Remembers the item in use as the one picked.
    virtual void SetSkin() = 0;

    int gold = 0; // as the shop last opened
    Ref<ScrollView> scrollRect;
    Ref<Image> previewImage;
    Ref<Label> previewName, previewRarity;

protected:
    void Preview(const Sprite& icon, std::string name, std::string rarity, Color rarityColor);

private:
    void Start() override { SetInfo(); }
    void OnDisable() override;
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override { SetSkin(); }
};

} // namespace Reelmoor
