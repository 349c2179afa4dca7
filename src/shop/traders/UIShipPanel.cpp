/*
 * Runs the boat shop's cards and its pick. A select event moves the pick and the preview, while an
 * equip event refreshes the cards and returns the pick to the boat in use.
 */
#include "shop/traders/UIShipPanel.h"

#include "core/events/EventManager.h"
#include "data/DisplayName.h"
#include "data/GameData.h"
#include "gameplay/UIManager.h"
#include "shop/cards/BoatItem.h"
#include "shop/cards/Picking.h"
#include "shop/traders/UIBuyBoat.h"

#include <algorithm>

namespace Reelmoor {

void UIShipPanel::SetBoatInfo()
{
    for (BoatItem* card : boatItems) {
        // Boats that their table row keeps out of the shop are hidden, and their cards are not
        // refreshed.
        card->Object().SetActive(RowOf(card->boatType).ShowInShop);
        if (card->Object().IsActive())
            card->SetInfo();
    }
}

void UIShipPanel::SetSkin()
{
    _boatType = Profile().boatType;
    PreviewPicked();
}

void UIShipPanel::OnClose()
{
    UI().buyBoat->CloseShop(*this);
}

void UIShipPanel::ReorderBoatItems()
{
    // Moves the boats not owned to the front and returns the range of owned ones, whose start is
    // the border for the sort below. Owned boats keep their order: with types 0, 1, 2, 3 and 0 and
    // 2 owned, the list becomes 1, 3, 0, 2 and then 3, 1, 0, 2.
    const auto owned = std::ranges::stable_partition(
        boatItems, [](const BoatItem* card) { return !Profile().GetBoatUnlock(card->boatType); });
    std::ranges::sort(boatItems.begin(), owned.begin(), std::greater(),
                      [](const BoatItem* card) { return card->boatType; });
    // Sending each card to the end in turn leaves the cards on screen in the order of the list.
    for (const BoatItem* card : boatItems)
        card->Object().SetAsLastSibling();
    SetBoatInfo();
}

void UIShipPanel::OnEnable()
{
    EventManager::Instance().AddListener(this, &UIShipPanel::OnSelectBoat);
    EventManager::Instance().AddListener<EquipBoatEvent>(this, [this] {
        SetBoatInfo();
        SetSkin();
    });
}

void UIShipPanel::OnSelectBoat(const SelectBoatEvent& event)
{
    Pick(_boatType, event.BoatType);
    PreviewPicked();
}

void UIShipPanel::PreviewPicked()
{
    const BoatRarity rarity = RowOf(_boatType).BoatRarity;
    Preview(IconOf(_boatType), DisplayName(_boatType), DisplayName(rarity),
            Tables().gameConfig.BoatRarityyColors.at(rarity));
}

} // namespace Reelmoor
