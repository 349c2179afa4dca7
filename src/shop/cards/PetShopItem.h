#pragma once

#include "shop/cards/shopItem.h"

namespace Reelmoor {

struct RawPetData;
struct SelectPetEvent;

// A pet in the pet shop: free, or for gold, gems or ads. Once it is owned the button calls it and sends it away.
class PetShopItem final : public shopItem {
public:
    void SetInfo() override;
    // The card's button.
    void OnlyWatchVideo();
    void OnWatchVideo() override;
    void OnBuyGold() override;
    void OnBuyGem() override;
    // Unlocks a pet that is free or whose ads have all been watched.
    void OnRewardComplete();
    void OnEquip() override;
    void OnDeselect();

    void SelectPetEventCallBack(const SelectPetEvent&) { SetInfo(); }
    void SetImage(PetType type);
    void SetInfoVideoIcon();
    void UpdateGlow();
    void UpdateUIElements();

    PetType petType{};
    const RawPetData* data = nullptr;
    bool IsUnlocked = false;

    Ref<SceneObject> videoIcon, DiamondHolder, DollarHolder, LockIcon, freeHolder;
    Ref<Label> CupText, DollarText, DiamondText, adcountText, luck, strength;

private:
    void OnEnable() override;
    bool HasRow() const;
    bool IsOnSaleFor(BuyType currency) const;
    void OnAdPaid();
    void Adopt(const std::string& analyticsEvent);
    int AdsWatched() const;
    std::string AdCountKey() const;
};

} // namespace Reelmoor
