/*
 * Runs the purchase flow that gear cards share. A tap on the button ends in equipping, an ad or a
 * buy, chosen from ownership and the row's currency, while the concrete card supplies the item,
 * the buying steps and the redraw. An ad pays later through a callback, which counts it and
 * unlocks the item once enough have been watched. The card's SetInfo sets the row pointer, so it
 * must have run before a price is read.
 */
#include "shop/cards/GearCard.h"

#include "data/PlayerProfile.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/hud/FormatNumber.h"
#include "gameplay/hud/NotEnoughMoney.h"
#include "gameplay/sound/SoundManager.h"
#include "services/ads/AdManager.h"
#include "shop/cards/CardText.h"

namespace Reelmoor {

void GearCard::BuyOrEquip()
{
    PlayClick();
    if (!data)
        return Log::Warning("Raw{0}Info for {0}Type {1} not found.", IsRod() ? "FishingRod" : "Boat", ItemName());
    if (isUnlocked) {
        if (!IsEquipped())
            OnEquip();
    } else if (data->BuyType == BuyType::Video) {
        OnWatchVideo();
    } else if (data->BuyType == BuyType::Gold || data->BuyType == BuyType::Diamond) {
        Buy(data->BuyType);
    }
}

void GearCard::OnWatchVideo()
{
    if (unlocks::IsOwned(Item()))
        return Log::Info("{} is already unlocked, no need to watch video.", IsRod() ? "Rod" : "Boat");
    AdManager::Instance()->ShowRewardedVideo({this, &GearCard::OnRewardComplete}, {},
                                             fmt::format("reward_{}_{}", IsRod() ? "rod" : "boat", ItemName()));
}

void GearCard::OnRewardComplete()
{
    // Asked again, since the item may have become the player's in another way while the ad was
    // playing.
    if (unlocks::IsOwned(Item()))
        return;
    PlayClick();
    if (data->BuyType == BuyType::Video) {
        currentVideoCount = unlocks::CountAd(Item());
        unlocks::AnnounceProgress(Item());
        // Without DoubleVid a single ad is enough. With it and a CountVid of 3, the counts 1 and 2
        // only redraw the card and the third unlocks the item.
        if (!data->DoubleVid || currentVideoCount >= data->CountVid)
            UnlockByAds();
        unlocks::RefreshStations(Item());
        SetInfo();
    }
    TrackAd();
}

void GearCard::PlayCupEffectFromItemPosition(int cupAmount)
{
    FlyCups(cupAmount, Object());
}

void GearCard::ShowNotEnoughMoney()
{
    FlashNotEnoughMoney();
}

void GearCard::ShowOffer(bool owned)
{
    const bool forAds = data->BuyType == BuyType::Video, forGems = data->BuyType == BuyType::Diamond;
    videoCost->SetActive(!owned && forAds);
    gemCost->SetActive(!owned && forGems);
    // Gold is the fallback: a currency that is neither ads nor gems shows the gold price.
    cost->SetActive(!owned && !forAds && !forGems);
    locked->SetActive(!owned);
    cupPoint->Object().SetActive(!owned);
    ownedBg->SetActive(owned);
    ownedText->SetActive(owned);

    currentVideoCount = unlocks::AdsWatched(Item());
    videoCountText->SetText(CountText(currentVideoCount, data->CountVid));
    gemText->SetText(FormatNumber::FormatNumberInt(data->Diamon));
    costText->SetText(FormatNumber::FormatNumberInt(data->Gold));
    TintCardPrice(*gemText, CanAfford(BuyType::Diamond));
    TintCardPrice(*costText, CanAfford(BuyType::Gold));
}

bool GearCard::CanAfford(BuyType currency) const
{
    // Any currency but gold is taken as gems, the same split as in Pay, so the check and the
    // charge agree.
    return currency == BuyType::Gold ? Profile().Gold >= data->Gold : Profile().Gem >= data->Diamon;
}

void GearCard::Pay(BuyType currency)
{
    if (currency == BuyType::Gold)
        Profile().ChangeGold(-data->Gold);
    else
        Profile().ChangeGem(-data->Diamon);
}

void GearCard::Unlock()
{
    // Own returns false for an item that is owned already, so its cups are not sent a second time.
    if (unlocks::Own(Item()))
        PlayCupEffectFromItemPosition(data->Cup);
}

std::string_view GearCard::ItemName() const
{
    return std::visit([](auto type) { return EnumName(type); }, Item());
}

} // namespace Reelmoor
