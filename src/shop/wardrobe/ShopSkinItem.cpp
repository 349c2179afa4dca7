/*
 * Binds a tile to a catalogue row, which gives name, picture and price, and to the player's
 * record, which tells what is owned and worn. LoadData must run before the other methods, as they
 * use both pointers unchecked. After that the record's callbacks repaint the tile through OnUsing.
 */
#include "shop/wardrobe/ShopSkinItem.h"

#include "art/characters/PersonSprites.h"
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/ShopEvents.h"
#include "engine/base/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/hud/FormatNumber.h"
#include "shop/wardrobe/Catalogue.h"

namespace Reelmoor {

void ShopSkinItem::LoadData(AccessoryType _type, const ShopUnitData& data)
{
    type = _type;
    // Only the address is kept, so the row must outlive the tile.
    unitData = &data;
    unitProfile = Profile().ShopProfile.GetProfile(type, data.ID);
    unitProfile->OnPurchased = {this, &ShopSkinItem::OnPurchased};
    unitProfile->OnUsing = {this, &ShopSkinItem::OnUsing};

    Object().AddAlias(fmt::format("{}{}", type, data.ID));
    title->SetText(data.Name);
    icon->SetSprite(data.Icon);
    rarityImage->SetSprite(Tables().SpriteCollection.outfitRarities.at(data.SkinRarity));
    cupPoint->SetText(fmt::format("+{}", data.CupPoint));
    cupPoint->Object().SetActive(data.CupPoint > 0);
    ShowCost();
    OnUsing();
    UnSlect();
}

void ShopSkinItem::ShowCost()
{
    const bool costsGems = unitData->GemPrice > 0;
    // Ads take precedence over gems, and gems over gold: a row with 20 gems and 500 gold shows 20
    // beside a gem.
    costIcon->SetSprite(unitData->IsAds ? "icons/ad" : costsGems ? "icons/gem" : "icons/coin");
    if (costText)
        costText->SetText(
            unitData->IsAds ? "Free" : FormatNumber::FormatNumberInt(costsGems ? unitData->GemPrice : unitData->Price));
}

void ShopSkinItem::ShowOn(BodyType body)
{
    icon->SetSprite(body == BodyType::Boy ? unitData->Icon : AccessoryIcon(type, unitData->ID, body));
}

bool ShopSkinItem::Shows(AccessoryType itemType, int id) const
{
    return type == itemType && unitData->ID == id;
}

// Despite the name this is also true for items priced in gems; SellsForGold checks the prices
// itself.
bool ShopSkinItem::IsPurchaseGold() const
{
    return !unitData->IsAds && !unitProfile->isPurchased;
}

bool ShopSkinItem::IsPurchaseReward() const
{
    return unitData->IsAds && !unitProfile->isPurchased;
}

std::string ShopSkinItem::AdProgress() const
{
    return fmt::format("{}/{}", Profile().ShopProfile.GetAdWatchCount(type, unitData->ID), unitData->AdCountRequired);
}

bool ShopSkinItem::IsWorn() const
{
    // For a set the record's isUsing is not consulted.
    return type == AccessoryType::Premium ? catalogue::WornBody() == unitData->ID : unitProfile->isUsing;
}

// Repaints everything that depends on ownership, so it also serves after a purchase or a counted
// ad.
void ShopSkinItem::OnUsing()
{
    selectingTick->SetActive(IsWorn());
    locked->SetActive(!unitProfile->isPurchased);
    if (priceText)
        priceText->SetText(!unitProfile->isPurchased && unitData->AdCountRequired > 0 ? AdProgress() : "");
}

void ShopSkinItem::OnPurchased()
{
    OnUsing();
    UnSlect();
}

void ShopSkinItem::Select()
{
    SetSelected(true);
    Raise(OutFitPreviewEvent{.type = type, .id = unitData->ID});
}

bool ShopSkinItem::IsSelected() const
{
    // The highlight itself is the selected state; there is no separate flag to keep in step.
    return selectingBg->IsActive();
}

void ShopSkinItem::SetSelected(bool isSelected)
{
    selectingBg->SetActive(isSelected);
}

} // namespace Reelmoor
