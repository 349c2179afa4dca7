#pragma once

#include "data/types/ItemTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

namespace Reelmoor {

class Image;
class Label;

// The base of every item card, in the shops and in the bag.
class shopItem : public Component {
public:
    // Redraws the card from the tables and the profile.
    virtual void SetInfo() {}
    virtual void OnPreview() {}
    virtual void OnEquip() {}
    virtual void OnUnEquip() {}
    virtual void OnWatchVideo() {}
    // By the card's own buyType, for ads and gold only.
    virtual void OnBuy();
    virtual void OnBuyGem() {}
    virtual void OnBuyGold() {}
    void SetBuyType(BuyType _buyType) { buyType = _buyType; }

    BuyType buyType{};
    Ref<Image> itemImg, rarityBg;
    Ref<SceneObject> glow, locked;
    Ref<SceneObject> SelectingBg, SelectingTick; // on the item in use
    Ref<Label> cupPoint;

    // What a shop card's button says of an owned item, and of one in use.
    Ref<Label> useText;
    std::string useWords, inUseWords;

protected:
    void OnDisable() override;

    void ShowItem(const Sprite& icon, const Sprite& frame);
    void ShowInUse(bool inUse);
};

} // namespace Reelmoor
