/*
 * Carries out purchases, ad unlocks and equipping for the selected tile. Gold and gem buttons
 * check the offer and balance, charge, and pass to PurchaseComplete; the ad button ends in CountAd
 * or CompletePurchaseAfterAd once the ad has paid. Both ways meet in Grant, which records, equips
 * and saves the item. ShowOffer then redraws the buttons from whatever selection is left.
 */
#include "shop/wardrobe/ShopPanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/ShopEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/hud/ParticleImageController.h"
#include "gameplay/sound/SoundManager.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"
#include "shop/outfits/PersonPreview.h"
#include "shop/wardrobe/Catalogue.h"
#include "shop/wardrobe/ShopSkinItem.h"

namespace Reelmoor {
namespace {

using enum AccessoryType;

// The slots that WearPieces and AddRelatedItemsForPremium go through. Bag is not among them.
constexpr AccessoryType SetSlots[] = {Hat, Shirt, Trousers, Face, Skin, Hair};

ShopProfile& Records()
{
    return Profile().ShopProfile;
}

// An item sells for gold only if gold is its sole price: 500 gold and 0 gems passes, 500 gold and
// 20 gems does not. Null means no selection and gives false.
bool SellsForGold(const ShopSkinItem* tile)
{
    return tile && tile->IsPurchaseGold() && tile->UnitData().Price > 0 && tile->UnitData().GemPrice <= 0;
}

bool SellsForGems(const ShopSkinItem* tile)
{
    return tile && !tile->UnitProfile().isPurchased && tile->UnitData().GemPrice > 0 && tile->UnitData().Price <= 0;
}

// In each slot, the first piece that is owned.
void WearPieces(int premiumId)
{
    // The break ends only the search within one slot, so the next slot is still dressed. Every
    // piece needs a record, since the result is dereferenced unchecked.
    for (const AccessoryType type : SetSlots)
        for (const ShopUnitData* piece : catalogue::PiecesOf(premiumId, type))
            if (AccessoryUnit& record = *Records().GetProfile(type, piece->ID); record.isPurchased) {
                Records().Equip(record);
                break;
            }
}

std::string PriceText(int price)
{
    return price > 0 ? std::to_string(price) : "";
}

} // namespace

// An unowned item shows the ways to buy it, an owned one the equip button, and a worn one only the
// hint. Call it after anything that changes the selection or its ownership.
void ShopPanel::ShowOffer()
{
    const ShopSkinItem* tile = skinItemSelect;
    if (!tile)
        return SwapToggle();
    const AccessoryUnit& record = tile->UnitProfile();
    btnBuyGold->Object().SetActive(SellsForGold(tile));
    btnBuyGem->Object().SetActive(SellsForGems(tile));
    btnBuyReward->Object().SetActive(tile->IsPurchaseReward());
    btnEquip->Object().SetActive(record.isPurchased && !tile->IsWorn());
    txGold->SetText(PriceText(tile->UnitData().Price));
    txGem->SetText(PriceText(tile->UnitData().GemPrice));
    adCountText->SetText(tile->IsPurchaseReward() ? tile->AdProgress() : "");
    hintText->SetText(tile->IsWorn() ? "You're wearing this" : "");
    ShowAffordable();
}

void ShopPanel::ShowAffordable()
{
    if (!skinItemSelect)
        return;
    // CheckGold and CheckGem take a change of balance, so a price of 500 is passed as -500. A
    // button the player can't afford stays visible but disabled.
    btnBuyGold->SetInteractable(Profile().CheckGold(-skinItemSelect->UnitData().Price));
    btnBuyGem->SetInteractable(Profile().CheckGem(-skinItemSelect->UnitData().GemPrice));
}

void ShopPanel::EquipButton()
{
    PlayClick();
    if (!skinItemSelect || !skinItemSelect->UnitProfile().isPurchased)
        return;
    AccessoryUnit& record = skinItemSelect->UnitProfile();
    Records().Equip(record);
    // A set counts as worn by the body the player has on, so its owned pieces must be put on as
    // well.
    if (record.Type == Premium)
        WearPieces(record.ID);
    Profile().Save();
    ShowOffer();
}

void ShopPanel::BuyGoldButton()
{
    PlayClick();
    if (!SellsForGold(skinItemSelect) || !Profile().CheckGold(-skinItemSelect->UnitData().Price))
        return;
    // Charging comes before PurchaseComplete, so the save in Grant covers both the payment and the
    // item.
    Profile().ChangeGold(-skinItemSelect->UnitData().Price);
    PurchaseComplete();
}

void ShopPanel::BuyGemButton()
{
    PlayClick();
    if (!SellsForGems(skinItemSelect) || !Profile().CheckGem(-skinItemSelect->UnitData().GemPrice))
        return;
    Profile().ChangeGem(-skinItemSelect->UnitData().GemPrice);
    PurchaseComplete();
}

void ShopPanel::PurchaseComplete()
{
    // Needs a selection, which both callers have checked. The record belongs to the profile and
    // not to the tile, so the reference outlasts the refresh below. Clearing the selection makes
    // ShowOffer hide the buttons.
    AccessoryUnit& record = std::exchange(skinItemSelect, nullptr)->UnitProfile();
    Grant(record);
    RefreshShopItems(record.Type);
    ShowOffer();
}

void ShopPanel::BuyRewardButton()
{
    if (!skinItemSelect || !skinItemSelect->IsPurchaseReward())
        return;
    // By the time the ad pays, the selection may be another.
    const AccessoryType type = skinItemSelect->UnitProfile().Type;
    const int id = skinItemSelect->UnitData().ID;
    AdManager& ads = *AdManager::Instance();
    // The last ad completes the purchase instead of being counted. With 3 required, counts 0 and 1
    // lead to CountAd and count 2 to CompletePurchaseAfterAd.
    if (Records().GetAdWatchCount(type, id) >= skinItemSelect->UnitData().AdCountRequired - 1)
        ads.Show(AdsType::Rewarded, {this, [this, type, id] { CompletePurchaseAfterAd(type, id); }}, "buy_shop");
    else
        ads.Show(AdsType::Rewarded, {this, [this, type, id] { CountAd(type, id); }},
                 fmt::format("buy_shoptype{}id{}", type, id));
}

void ShopPanel::CountAd(AccessoryType type, int id)
{
    Records().IncrementAdWatchCount(type, id);
    Profile().Save();
    for (ShopSkinItem* tile : shopItems.at(type).shopItems)
        tile->OnUsing();
    // The player may have selected another tile during the ad, and its progress must not be
    // overwritten.
    if (skinItemSelect && skinItemSelect->Shows(type, id))
        adCountText->SetText(skinItemSelect->AdProgress());
}

void ShopPanel::CompletePurchaseAfterAd(AccessoryType type, int id)
{
    if (skinItemSelect && skinItemSelect->Shows(type, id))
        skinItemSelect = nullptr;
    // The item may have become owned before the ad paid. Granting it again would add its cup
    // points twice.
    if (AccessoryUnit* record = Records().GetProfile(type, id); record && !record->isPurchased) {
        Grant(*record);
        Raise(SkinPurchasedEvent{.AccessoryType = type, .SkinId = id});
        if (type == Premium)
            AddRelatedItemsForPremium(id);
    }
    RefreshShopItems(type);
    ShowOffer();
    // Loading a tile clears its highlight, so a selection of some other item is highlighted and
    // tried on again after the refresh.
    if (skinItemSelect)
        skinItemSelect->Select();
}

void ShopPanel::Grant(AccessoryUnit& record)
{
    Records().PurchaseProcess(record);
    Records().Equip(record);
    Profile().AddCupPoint(Tables().ShopData.Find(record.Type, record.ID)->CupPoint);
    Profile().Save();
    TrackingManager::TrackEvent("shop_buy", "type", record.Type, "id", std::to_string(record.ID));

    // Owning a set, however it was paid for, lists its pieces in their tabs.
    if (record.Type == Premium)
        for (const AccessoryType type : EnumValues<AccessoryType>)
            if (!catalogue::PiecesOf(record.ID, type).empty())
                RefreshShopItems(type);
    // An ad can pay after the wardrobe has closed. The item is still granted, but the wave and the
    // flying cups are left out.
    if (IsVisible()) {
        preview->Wave();
        StartRoutine(DelayShowCup());
    }
}

void ShopPanel::AddRelatedItemsForPremium(int premiumId)
{
    // Pieces are marked as owned directly and not through Grant, so this adds no cup points and
    // tracks no purchase for them. It must come before WearPieces, which skips unowned pieces.
    for (const AccessoryType type : SetSlots)
        for (const ShopUnitData* piece : catalogue::PiecesOf(premiumId, type))
            Records().GetProfile(type, piece->ID)->SetIsPurchased(true);
    WearPieces(premiumId);
    for (const AccessoryType type : SetSlots)
        if (!catalogue::PiecesOf(premiumId, type).empty())
            RefreshShopItems(type);
}

Routine ShopPanel::DelayShowCup()
{
    constexpr float shownSeconds = 3;
    FlyIns().PlayCupAttraction();
    cupFake->SetActive(true);
    co_await Seconds(shownSeconds);
    cupFake->SetActive(false);
}

} // namespace Reelmoor
