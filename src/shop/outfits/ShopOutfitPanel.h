#pragma once

#include "core/ui/BaseUI.h"
#include "data/events/ShopEvents.h"

#include <vector>

namespace Reelmoor {

class Label;
class ScrollView;
class ShopOutfitItem;
class SkinPreviewZone;

// The outfit shop, with the pet shop as its second tab and the player's name and stats beside it.
class ShopOutfitPanel final : public BaseUI {
public:
    // These refresh the outfit cards. They do not show the shop.
    void SetInfo() { SetOutfitsInfo(); }
    void SetOutfitsInfo();

    void ShowOutfits() { ShowPage(false); }
    void ShowPets() { ShowPage(true); }
    void OnChangeNameClicked();
    void OnClose();

    std::vector<Ref<ShopOutfitItem>> outfits;
    CharacterType characterType{}; // last picked
    Ref<Reelmoor::SkinPreviewZone> SkinPreviewZone;
    Ref<ScrollView> scrollRect, petScrollRect;
    Ref<SceneObject> outfitsTabLit, petsTabLit;
    Ref<Label> playerName, luckTxt, powerTxt;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    void ShowPage(bool pets);
    void ShowStats();
};

void BuildOutfitShopLayout(ShopOutfitPanel& panel);

} // namespace Reelmoor
