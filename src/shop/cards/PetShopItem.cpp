/*
 * Draws a pet's card and takes the pet from locked to owned: free, or for gold, gems or counted
 * ads. The paid ways check that the pet is still on sale for their currency and settle the price,
 * and all of them end in the same adoption step, which saves, redraws and calls the pet out. Once
 * the pet is owned, the button switches between calling it and sending it away, and the select
 * event redraws the card so that the glow follows. The ad count lives in the preferences, apart
 * from the profile.
 */
#include "shop/cards/PetShopItem.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/ShopEvents.h"
#include "engine/storage/Prefs.h"
#include "gameplay/hud/FormatNumber.h"
#include "gameplay/sound/SoundManager.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"
#include "shop/cards/CardText.h"
#include "shop/cards/Companions.h"

namespace Reelmoor {

void PetShopItem::SetInfo()
{
    data = &RowOf(petType);
    // The row and the ownership come first, because the holders, the lock and the glow drawn below
    // read them.
    IsUnlocked = Profile().GetPetUnlock(petType);
    SetImage(petType);
    SetInfoVideoIcon();
    UpdateGlow();
}

void PetShopItem::OnlyWatchVideo()
{
    PlayClick();
    if (!HasRow())
        return;
    // The inherited OnBuy chooses by buyType, so the row's currency is copied there before the
    // switch can reach it.
    buyType = data->BuyType;
    if (IsUnlocked)
        return companions::IsOut(petType) ? OnDeselect() : OnEquip();
    switch (buyType) {
    case BuyType::Free: return OnRewardComplete();
    case BuyType::Diamond: return OnBuyGem();
    default: return OnBuy();
    }
}

void PetShopItem::OnWatchVideo()
{
    if (HasRow() && IsOnSaleFor(BuyType::Video))
        AdManager::Instance()->Show(AdsType::Rewarded, {this, &PetShopItem::OnAdPaid},
                                    fmt::format("watch_pet_shop_{}", petType));
}

void PetShopItem::OnBuyGold()
{
    if (!IsOnSaleFor(BuyType::Gold))
        return;
    // With a price of 500, a balance of 499 is refused and changes nothing, while 500 passes and
    // leaves 0.
    if (Profile().Gold < data->Dolla) {
        Log::Info("Not enough gold to purchase this pet.");
        return RefusePrice(*DollarText);
    }
    Profile().ChangeGold(-data->Dolla);
    Profile().AddCupPoint(data->Cup);
    Adopt("buy_pet_dolla");
}

void PetShopItem::OnBuyGem()
{
    if (!IsOnSaleFor(BuyType::Diamond))
        return;
    if (Profile().Gem < data->Gem) {
        Log::Info("Not enough gems to purchase this pet.");
        return RefusePrice(*DiamondText);
    }
    Profile().ChangeGem(-data->Gem);
    Profile().AddCupPoint(data->Cup);
    Adopt("buy_pet_gem");
}

void PetShopItem::OnRewardComplete()
{
    if (!HasRow())
        return;
    // Cleared before Adopt, whose redraw reads the count again.
    if (data->BuyType == BuyType::Video && data->DoubleVid)
        Prefs::SetInt(AdCountKey(), 0);
    Adopt("buy_pet_video");
}

void PetShopItem::OnEquip()
{
    Profile().Save();
    // Must be read before Call, after which the pet is expected to be out. It keeps a pet that was
    // merely moved from being tracked as equipped.
    const bool wasOut = companions::IsOut(petType);
    companions::Call(petType);
    Raise(SelectPetEvent{.PetType = petType});
    if (!wasOut)
        TrackingManager::TrackEvent("equip_pet", "pet_type", petType);
}

void PetShopItem::OnDeselect()
{
    Profile().Save();
    companions::SendAway(petType);
    // The cards' own callback ignores the type in the event, so a listening pet card redraws
    // whichever type is sent.
    Raise(SelectPetEvent{.PetType = PetType::Default});
}

void PetShopItem::SetImage(PetType type)
{
    ShowItem(IconOf(type), Tables().SpriteCollection.outfitRarities.at(RowOf(type).SkinRarity));
}

void PetShopItem::SetInfoVideoIcon()
{
    if (!data)
        return;
    freeHolder->SetActive(IsOnSaleFor(BuyType::Free));
    videoIcon->SetActive(IsOnSaleFor(BuyType::Video));
    DollarHolder->SetActive(IsOnSaleFor(BuyType::Gold));
    DiamondHolder->SetActive(IsOnSaleFor(BuyType::Diamond));
    // A free pet shows no lock even before it has been taken.
    LockIcon->SetActive(!IsUnlocked && data->BuyType != BuyType::Free);
    useText->Object().SetActive(IsUnlocked);

    adcountText->SetText(CountText(AdsWatched(), data->CountVid));
    DollarText->SetText(FormatNumber::FormatNumberInt(data->Dolla));
    DiamondText->SetText(FormatNumber::FormatNumberInt(data->Gem));
    TintCardPrice(*DollarText, Profile().Gold >= data->Dolla);
    TintCardPrice(*DiamondText, Profile().Gem >= data->Gem);
    CupText->SetText(fmt::format("+{}", data->Cup));
    UpdateUIElements();
}

void PetShopItem::UpdateGlow()
{
    const bool isOut = IsUnlocked && companions::IsOut(petType);
    glow->SetActive(isOut);
    ShowInUse(isOut);
}

void PetShopItem::UpdateUIElements()
{
    ShowStat(*luck, "Luck", float(RowOf(petType).Luck));
    ShowStat(*strength, "Power", float(RowOf(petType).Power));
}

void PetShopItem::OnEnable()
{
    // Added at each enable, and paired with the base class's OnDisable, which removes the card's
    // listeners.
    EventManager::Instance().AddListener(this, &PetShopItem::SelectPetEventCallBack);
    // A crate or the bag may have changed things while the shop was closed.
    SetInfo();
}

bool PetShopItem::HasRow() const
{
    if (!data)
        Log::Warning("RawPetData for PetType {} not found.", petType);
    return data != nullptr;
}

bool PetShopItem::IsOnSaleFor(BuyType currency) const
{
    // Ownership is read from the profile at the moment of the call and not from IsUnlocked, so a
    // pet gained elsewhere stops the sale before the card has been redrawn. False as well when
    // there is no row.
    return data && data->BuyType == currency && !Profile().GetPetUnlock(petType);
}

void PetShopItem::OnAdPaid()
{
    // The pet may have been gained while the ad was playing, so the sale is checked again before
    // anything is counted.
    if (!IsOnSaleFor(BuyType::Video))
        return;
    const int watched = AdsWatched() + 1;
    Prefs::SetInt(AdCountKey(), watched);
    Prefs::Flush();
    // With a CountVid of 3 and a stored count of 1, this ad stores 2 and only refreshes the card.
    // The next one stores 3 and goes on to the unlock.
    if (watched < data->CountVid)
        return SetInfoVideoIcon();
    // The cups are added here and not in OnRewardComplete, because a free pet passes through there
    // too and gets none.
    Profile().AddCupPoint(data->Cup);
    OnRewardComplete();
}

void PetShopItem::Adopt(const std::string& analyticsEvent)
{
    // The profile must know of the pet before SetInfo, which copies the ownership into IsUnlocked,
    // and before OnEquip, which calls the pet out.
    Profile().SetUnlockPet(petType);
    Profile().Save();
    SetInfo();
    OnEquip();
    TrackingManager::TrackEvent(analyticsEvent, "pet_type", petType);
}

int PetShopItem::AdsWatched() const
{
    // A stored count outside the range is pulled in: with a CountVid of 3, a stored 7 reads as 3.
    // CountVid must not be negative, since std::clamp needs its bounds in order.
    return std::clamp(Prefs::GetInt(AdCountKey()), 0, data->CountVid);
}

std::string PetShopItem::AdCountKey() const
{
    return fmt::format("AdWatchCount_{}", petType);
}

} // namespace Reelmoor
