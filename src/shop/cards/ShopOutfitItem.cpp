/*
 * Draws an outfit's card and unlocks the outfit through rewarded ads. The button wears an outfit
 * that is owned, or plays one ad for it. A paid ad is counted in the profile and shown on the card
 * and the stations, and the last one wins the outfit and puts it on. For these outfits the row's
 * Price is a number of ads, so it is compared with the watched count and not with a balance.
 */
#include "shop/cards/ShopOutfitItem.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "services/ads/AdManager.h"
#include "shop/cards/CardText.h"
#include "shop/cards/Unlocks.h"

namespace Reelmoor {

void ShopOutfitItem::SetInfo()
{
    data = &RowOf(characterType);
    // The two starting outfits count as owned even when the profile does not list them. The
    // button, the equip step and the drawing all rely on this flag.
    isUnlocked = Profile().GetOutfitUnlock(characterType) || characterType == CharacterType::Default ||
                 characterType == CharacterType::GirlDefault;
    currentAdsWatched = unlocks::AdsWatched(characterType);

    ShowItem(IconOf(characterType), Tables().SpriteCollection.outfitRarities.at(data->SkinRarity));
    power->SetText(StatText("Power", float(data->Power)));
    luck->SetText(StatText("Luck", float(data->Luck)));
    UpdateUIElements();
    ShowInUse(Profile().characterType == characterType);
}

void ShopOutfitItem::OnPreview()
{
    if (isUnlocked)
        OnEquip();
    else if (data->BuyType == BuyType::Video)
        AdManager::Instance()->Show(AdsType::Rewarded, {this, &ShopOutfitItem::OnAdPaid}, "");
}

void ShopOutfitItem::OnEquip()
{
    if (isUnlocked)
        unlocks::Equip(characterType);
}

void ShopOutfitItem::OnRewardComplete()
{
    // The order matters: Win writes to the profile, SetInfo reads that back into isUnlocked, and
    // only then does OnEquip pass its own check.
    unlocks::Win(characterType);
    SetInfo();
    OnEquip();
}

void ShopOutfitItem::EquipOutfitEventCallback(const EquipOutfitEvent& event)
{
    ShowInUse(event.characterType == characterType);
}

void ShopOutfitItem::UpdateUIElements()
{
    const bool forAds = !isUnlocked && data->BuyType == BuyType::Video;
    const bool inCrates = !isUnlocked && data->BuyType == BuyType::Treasure;
    videoCount->SetText(CountText(currentAdsWatched, data->Price));
    cupPoint->SetText(CupsText(data->Cup));
    video->SetActive(forAds);
    treasure->SetActive(inCrates);
    // A locked outfit that is neither for ads nor in crates shows no lock and no cups.
    locked->SetActive(forAds || inCrates);
    cupPoint->Object().SetActive(forAds || inCrates);
    owned->Object().SetActive(isUnlocked);
}

void ShopOutfitItem::OnEnable()
{
    EventManager::Instance().AddListener(this, &ShopOutfitItem::EquipOutfitEventCallback);
}

void ShopOutfitItem::OnAdPaid()
{
    currentAdsWatched = unlocks::CountAd(characterType);
    UpdateUIElements();
    unlocks::RefreshStations(characterType);
    unlocks::AnnounceProgress(characterType);
    // With a Price of 5, the counts 1 to 4 end here after the announcement, and the fifth ad goes
    // on to win the outfit.
    if (currentAdsWatched >= data->Price)
        OnRewardComplete();
}

} // namespace Reelmoor
