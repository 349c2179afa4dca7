/*
 * Shows how close an item is to being unlocked by ads, or congratulates the player on having it.
 * Two events feed the panel: FinishWatchingAd brings an item with its counts, and
 * ItemPurchasedEvent brings an icon for a finished unlock. Both end in Draw, which sets the
 * widgets for one of the two states. The watch button plays another ad for the remembered item,
 * and OnAdPaid counts it, grants the item when the count is full, and refreshes the places that
 * offer it.
 */
#include "rewards/stations/UpgradeBasePanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/RewardEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/sound/SoundManager.h"
#include "services/ads/AdManager.h"
#include "shop/outfits/ShopOutfitPanel.h"
#include "shop/traders/UIShipPanel.h"
#include "shop/traders/UIShopPanel.h"

#include <cmath>

namespace Reelmoor {
namespace {

// Nothing when the event's item is not of the family that it names.
std::optional<unlocks::Item> ItemOf(const FinishWatchingAd& event)
{
    if (const auto* rod = std::get_if<FishingRodType>(&event.ItemType); rod && event.RewardType == RewardType::rod)
        return *rod;
    if (const auto* boat = std::get_if<BoatType>(&event.ItemType); boat && event.RewardType == RewardType::Boat)
        return *boat;
    if (const auto* outfit = std::get_if<CharacterType>(&event.ItemType);
        outfit && event.RewardType == RewardType::Skin)
        return *outfit;
    return {};
}

// An item can be offered on an island and in a shop at once, so its stations and the shop panel of
// its family are brought up to date together.
void RefreshOffers(unlocks::Item item)
{
    unlocks::RefreshStations(item);
    if (std::holds_alternative<FishingRodType>(item))
        UI().shopPanel->SetRodInfo();
    else if (std::holds_alternative<BoatType>(item))
        UI().shipPanel->SetBoatInfo();
    else
        UI().shopSkinPanel->SetOutfitsInfo();
}

} // namespace

// The type of event is taken from each method's parameter. OnDisable removes both listeners, so
// enabling the panel again does not double them.
void UpgradeBasePanel::OnEnable()
{
    EventManager::Instance().AddListener(this, &UpgradeBasePanel::ShowProgress);
    EventManager::Instance().AddListener(this, &UpgradeBasePanel::ShowPurchaseComplete);
}

void UpgradeBasePanel::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void UpgradeBasePanel::ShowProgress(const FinishWatchingAd& event)
{
    itemIcon->SetSprite(event.Icon);
    // This may leave item empty, and the watch button then does nothing but click.
    item = ItemOf(event);
    watchedAds = event.Watched;
    totalAds = event.Total;
    UpdateUI();
    Show();
}

// The item and counts of an earlier FinishWatchingAd stay as they were. That has no effect here,
// because Draw hides the ad button in the completed state.
void UpgradeBasePanel::ShowPurchaseComplete(const ItemPurchasedEvent& event)
{
    itemIcon->SetSprite(event.Icon);
    Draw(1, "You have unlocked a new item!");
    Show();
}

void UpgradeBasePanel::UpdateUI()
{
    // Testing for completion first also keeps a total of 0 away from the division below. With 3 of
    // 5 watched, the text asks for 2 more and the bar stands at 0.6.
    if (watchedAds >= totalAds)
        return Draw(1, "You have just unlocked a new item!");
    videoText->SetText(fmt::format("Watch <color=#00FF00>{}</color> more videos to unlock", totalAds - watchedAds));
    adText->SetText(fmt::format("Unlock ({}/{})", watchedAds, totalAds));
    Draw(Clamp01(float(watchedAds) / float(totalAds)), "");
}

// Two sets of widgets take turns: the congratulation and the claim button when complete, the video
// text and the ad button when not. Both sets are switched on every call, so nothing is left over
// from the last state.
void UpgradeBasePanel::Draw(float progress, std::string congratulation)
{
    const bool isComplete = !congratulation.empty();
    title->SetText(isComplete ? "Unlocked!" : "Keep Going!");
    // The gift rod's station hides the bar on this same panel, so it has to be switched back on
    // here.
    progressBar->SetActive(true);
    fill->SetFillAmount(progress);
    // One ad of 8 is 12.5 and shows as 12%, while 3 of 8 is 37.5 and shows as 38%.
    fillPercent->SetText(fmt::format("{}%", std::lrint(progress * 100))); // halves go to the even neighbour
    congratsText->SetText(std::move(congratulation));
    congratsText->Object().SetActive(isComplete);
    claim->SetActive(isComplete);
    videoText->Object().SetActive(!isComplete);
    ad->SetActive(!isComplete);
    if (isComplete)
        confetti->Play();
}

void UpgradeBasePanel::OnClickWatchAd()
{
    PlayClick();
    if (!item)
        return;
    // The item is copied into the callback because another event may change the panel's item while
    // the ad plays, and the ad must count for the one it was started for.
    if (std::visit([](auto type) { return RowOf(type).BuyType; }, *item) == BuyType::Video)
        AdManager::Instance()->Show(AdsType::Rewarded, {this, [paidFor = *item] { OnAdPaid(paidFor); }}, "");
    // This does not depend on the ad having paid; OnAdPaid refreshes again with the new count.
    RefreshOffers(*item);
}

// This works from paidFor and the profile's count, not from the panel's fields. With 5 ads needed,
// the one that brings the count to 5 wins the item, equips it and saves.
void UpgradeBasePanel::OnAdPaid(unlocks::Item paidFor)
{
    if (unlocks::CountAd(paidFor) >= unlocks::AdsNeeded(paidFor)) {
        unlocks::Win(paidFor);
        unlocks::Equip(paidFor);
        Profile().Save();
    }
    // This comes after the win, so whoever is told, and the offers refreshed next, find the item
    // already owned.
    unlocks::AnnounceProgress(paidFor);
    RefreshOffers(paidFor);
}

void UpgradeBasePanel::OnClose()
{
    PlayClick();
    Hide();
}

bool UpgradeBasePanel::GetCharacterGender(CharacterType type)
{
    return GameController::GetCharacterGender(type);
}

} // namespace Reelmoor
