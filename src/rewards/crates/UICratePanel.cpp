/*
 * Runs the crate shop: shows one crate's page at a time, keeps cards and buy buttons in step with
 * what is owned, and takes the gems for a roll. Opening it sets up the tabs and raises
 * SelectCrateEvent, and the callback for that event does the actual page switch, just as it does
 * for a tapped tab. A purchase hands over to UIGachaAnimPanel, whose CrateItemOwnedEvent later
 * brings the refresh.
 */
#include "rewards/crates/UICratePanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/NotEnoughMoney.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/crates/CrateItem.h"
#include "rewards/crates/CrateTabItem.h"
#include "rewards/crates/Crates.h"
#include "rewards/crates/UIGachaAnimPanel.h"

namespace Reelmoor {

void UICratePanel::OnEnable()
{
    EventManager::Instance().AddListener(this, &UICratePanel::SelectCrateEventCallback);
    EventManager::Instance().AddListener(this, &UICratePanel::OnItemOwned);
    for (const CrateType type : EnumValues<CrateType>)
        if (const Ref<Button> button = BuyButton(type))
            button->onClick.Add(this, [this, type] { TryBuyCrate(type); });
}

void UICratePanel::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
    // The click handlers were added to the buttons and not to the event manager, so they are
    // cleared separately.
    for (const CrateType type : EnumValues<CrateType>)
        if (const Ref<Button> button = BuyButton(type))
            button->onClick.Clear();
}

void UICratePanel::SetInfo()
{
    // The index is the crate type, so barItems has to be in enum order.
    for (std::size_t i = 0; i < barItems.size(); ++i)
        barItems[i]->SetInfo(CrateType(i));
    SelectLastActiveTab();
}

void UICratePanel::SelectLastActiveTab()
{
    const int stored = Prefs::GetInt("LastCrateTab");
    // With two pages, 0 and 1 are accepted, while -1 or 2 falls back to the cosmic crate.
    const bool hasPage = stored >= 0 && stored < std::ssize(BarObjects);
    Raise(SelectCrateEvent{.CrateSelectType = hasPage ? CrateType(stored) : CrateType::CosmicCrate});
}

void UICratePanel::SelectCrateEventCallback(const SelectCrateEvent& event)
{
    const auto page = std::size_t(event.CrateSelectType);
    if (page >= BarObjects.size())
        return;
    SetDisableAllBarItems();
    BarObjects[page]->SetActive(true);
    // Set before the two refreshes below, which read it to choose the cards and the offer text.
    _tapSelectType = event.CrateSelectType;
    RefreshAllSlots();
    UpdateBuyButtons();
    PlayClick();
}

void UICratePanel::OnItemOwned(const CrateItemOwnedEvent&)
{
    RefreshAllSlots();
    UpdateBuyButtons();
}

void UICratePanel::SetDisableAllBarItems()
{
    for (const Ref<SceneObject>& page : BarObjects)
        page->SetActive(false);
}

void UICratePanel::RefreshAllSlots()
{
    const std::vector<RawCrateItem> rows = Tables().crateDataManager.GetData(_tapSelectType);
    const auto& cards = _tapSelectType == CrateType::CosmicCrate ? cosmicCrateItems : luxuryCrateItems;
    // The shorter list sets the limit, so a row without a card is skipped and a card without a row
    // is left as it is.
    for (std::size_t i = 0; i < std::min(rows.size(), cards.size()); ++i)
        cards[i]->SetInfo(rows[i], _tapSelectType);
}

void UICratePanel::UpdateBuyButtons()
{
    // Each button follows its own crate, whichever page is open; only the offer text goes by the
    // selected one.
    for (const CrateType type : EnumValues<CrateType>)
        if (const Ref<Button> button = BuyButton(type))
            button->Object().SetActive(HasItemsLeft(type));
    txtOffer->SetText(HasItemsLeft(_tapSelectType) ? "Always a new prize!" : "All collected!");
}

bool UICratePanel::HasItemsLeft(CrateType type) const
{
    return !MissingPrizes(type).empty();
}

void UICratePanel::TryBuyCrate(CrateType type)
{
    UIGachaAnimPanel& roll = *UI().gachaAnimPanel;
    // A second finger may already be on the button when the roll covers it.
    if (roll.IsVisible())
        return;
    // The exact price is enough: at 1000, a player with 1000 gems can buy and one with 999 cannot.
    // When nothing is left to win, the tap costs nothing.
    if (Profile().Gem < Price(type)) {
        ShowNotEnoughMoney();
    } else if (HasItemsLeft(type)) {
        Profile().ChangeGem(-Price(type));
        Profile().Save(); // with the prize that it owes
        roll.OpenCrate(type);
    }
}

void UICratePanel::ShowNotEnoughMoney()
{
    FlashNotEnoughMoney();
}

Ref<Button> UICratePanel::BuyButton(CrateType type) const
{
    return type == CrateType::CosmicCrate ? buyCosmicButton : buyLuxuryButton;
}

} // namespace Reelmoor
