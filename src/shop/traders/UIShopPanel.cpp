/*
 * Runs the rod shop's cards and its pick. Selecting a rod changes only the pick and the preview;
 * equipping one refreshes the cards and makes the pick follow the profile.
 */
#include "shop/traders/UIShopPanel.h"

#include "core/events/EventManager.h"
#include "data/DisplayName.h"
#include "data/GameData.h"
#include "gameplay/UIManager.h"
#include "shop/cards/FishingRod.h"
#include "shop/cards/Picking.h"
#include "shop/traders/UIShowShopPanel.h"

namespace Reelmoor {

void UIShopPanel::SetRodInfo()
{
    for (cards::FishingRod* card : rodItems) {
        card->SetInfo();
        // The cards hear no equips while the shop is closed.
        card->EquipSkinEventCallback({.rodType = Profile().rodType});
    }
}

void UIShopPanel::SetSkin()
{
    // Forgets a rod that was only looked at. The base class calls this as the shop opens and again
    // once it has closed.
    _fishingRodType = Profile().rodType;
    PreviewPicked();
}

void UIShopPanel::OnClose()
{
    UI().showShopPanel->CloseShop(*this);
}

void UIShopPanel::OnEnable()
{
    // Listens only while enabled; the base class removes both listeners in OnDisable.
    EventManager::Instance().AddListener(this, &UIShopPanel::OnSelectRod);
    EventManager::Instance().AddListener<EquipRodEvent>(this, [this] {
        SetRodInfo();
        SetSkin();
    });
}

void UIShopPanel::OnSelectRod(const SelectRodEvent& event)
{
    Pick(_fishingRodType, event.RodType);
    PreviewPicked();
}

void UIShopPanel::PreviewPicked()
{
    // The rarity gives both the text and its colour, so the colour table needs an entry for each
    // rarity in use.
    const FishingRodRarity rarity = RowOf(_fishingRodType).FishingRodRarity;
    Preview(IconOf(_fishingRodType), DisplayName(_fishingRodType), DisplayName(rarity),
            Tables().gameConfig.FishingRodRarityColors.at(rarity));
}

} // namespace Reelmoor
