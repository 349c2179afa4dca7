#pragma once

#include "data/events/ShopEvents.h"
#include "shop/cards/shopItem.h"

namespace Reelmoor {

struct RawCharacterType;

// An outfit in the outfit shop, where only rewarded ads unlock one.
class ShopOutfitItem final : public shopItem {
public:
    void SetInfo() override;
    // The card's button: wears the outfit, or asks for its next ad.
    void OnPreview() override;
    void OnEquip() override;
    // The last ad has paid.
    void OnRewardComplete();
    void EquipOutfitEventCallback(const EquipOutfitEvent& event);
    void UpdateUIElements();

    CharacterType characterType{};
    const RawCharacterType* data = nullptr;
    bool isUnlocked = false;
    int currentAdsWatched = 0;

    Ref<SceneObject> video, treasure;
    Ref<Label> power, luck, videoCount, owned;

private:
    void OnEnable() override;
    void OnAdPaid();
};

} // namespace Reelmoor
