#pragma once

#include "data/tables/ItemTables.h"
#include "shop/cards/Unlocks.h"
#include "shop/cards/shopItem.h"

namespace Reelmoor {

// What the rod shop's and the boat shop's cards have in common: a price in gold, gems or ads, and one button that
// buys or equips.
class GearCard : public shopItem {
public:
    void BuyOrEquip();
    void OnWatchVideo() override;
    void OnBuyGold() override { Buy(BuyType::Gold); }
    void OnBuyGem() override { Buy(BuyType::Diamond); }
    // An ad has paid.
    void OnRewardComplete();
    void PlayCupEffectFromItemPosition(int cupAmount);
    void ShowNotEnoughMoney();

    const GearOffer* data = nullptr; // null until the first SetInfo
    bool isUnlocked = false;
    int currentVideoCount = 0;

    Ref<SceneObject> cost, gemCost, videoCost;
    Ref<Label> costText, gemText, videoCountText;
    Ref<SceneObject> ownedBg, ownedText;

protected:
    // Either the price and the lock, or the owned face.
    void ShowOffer(bool owned);
    bool CanAfford(BuyType currency) const;
    void Pay(BuyType currency);
    // Marks it owned and sends its cups flying.
    void Unlock();

private:
    void Start() override { SetInfo(); }

    bool IsRod() const { return std::holds_alternative<FishingRodType>(Item()); }
    std::string_view ItemName() const;

    virtual unlocks::Item Item() const = 0;
    virtual bool IsEquipped() const = 0;
    virtual void Buy(BuyType currency) = 0;
    virtual void UnlockByAds() = 0;
    virtual void TrackAd() const = 0;
};

} // namespace Reelmoor
