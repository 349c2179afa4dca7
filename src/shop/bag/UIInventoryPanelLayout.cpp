/*
 * Builds the bag's nodes and hands references to them to the panel and the cards, with the buttons
 * wired to their handlers. Each tab brings its own page, and the rod, boat and pet pages are
 * filled with a card per item. Cards get their names and types here, while stats, ownership and
 * in-use marks wait for SetInfo. The order in which tabs are added is part of the contract, since
 * the panel finds a page by its position.
 */
#include "shop/bag/BarItem.h"
#include "shop/bag/FishGridLayout.h"
#include "shop/bag/FishingRodInv.h"
#include "shop/bag/PetInvItem.h"
#include "shop/bag/ShipInv.h"
#include "shop/bag/UIInventoryPanel.h"
#include "shop/cards/CardLayout.h"

namespace Reelmoor {

using namespace theme;

namespace {

// Adds a tab and returns the well that it shows.
Node AddTab(UIInventoryPanel& panel, const LayoutNode& tabs, const Node& pages, const std::string& words, Sprite icon)
{
    // The words name the nodes too: "Fish" gives "FishTab" here and "FishPage" below.
    const ButtonNode tab = tabs.Tab("OnSelect", words, std::move(icon)).Named(words + "Tab").Flexible();
    auto& item = tab.Add<BarItem>();
    item.unselectItem = tab.Unselected().Named("unselectItem");
    item.selectItem = tab.Selected().Named("selectItem");
    item.selectItem->Object().SetActive(true);
    tab.OnClick(item, &BarItem::OnSelect);
    panel.barItems.push_back(item);

    const Node page = pages.Panel(frames::Inset).Named(words + "Page");
    // Pushed in the same call as the tab's BarItem, so that an index means the same tab in both
    // lists.
    panel.BarObjects.push_back(page);
    return page;
}

// Makes the whole card one button: a single tap both previews and equips, so Card has to offer
// both methods. The item only names the card here; the caller still has to store the type in it.
template <class Card, class Type>
std::pair<Card&, CardLayout> AddCard(const LayoutNode& grid, Type item)
{
    const auto added = CardLayout::Add<Card>(grid, item);
    added.second.whole.Clickable("OnEquip")
        .Named("OnPreview")
        .OnClick(added.first, &Card::OnPreview)
        .OnClick(added.first, &Card::OnEquip);
    return added;
}

LayoutNode CardGrid(const Node& page)
{
    return page.ScrollGrid(CardLayout::BagSize).Align(anchors::TopLeft);
}

void AddRods(UIInventoryPanel& panel, const LayoutNode& grid)
{
    for (const FishingRodType rod : RodsInOrder()) {
        // The pair is copied, but its first half is a reference, so card is the component in the
        // scene and the assignments below reach it.
        auto [card, layout] = AddCard<FishingRodInv>(grid, rod);
        card.rodtype = rod;
        card.power = layout.Stat("power", "icons/strength");
        card.luck = layout.Stat("luck", "icons/luck");
        panel.rodItems.push_back(card);
    }
}

void AddBoats(UIInventoryPanel& panel, const LayoutNode& grid)
{
    // BoatsInOrder leaves out BoatType::Default, so that value gets no card.
    for (const BoatType boat : BoatsInOrder()) {
        auto [card, layout] = AddCard<ShipInv>(grid, boat);
        card.boatType = boat;
        card.speed = layout.Stat("speed", "icons/speed");
        panel.boatItems.push_back(card);
    }
}

void AddPets(UIInventoryPanel& panel, const LayoutNode& grid)
{
    for (const PetType pet : PetsInOrder()) {
        auto [card, layout] = AddCard<PetInvItem>(grid, pet);
        card.petType = pet;
        card.strengthTxt = layout.Stat("strengthTxt", "icons/strength");
        card.luckTxt = layout.Stat("luckTxt", "icons/luck");
        // Of the three kinds of card built here only pets get a glow, which PetInvItem::UpdateGlow
        // shows while the pet is out.
        card.glow = layout.Glow();
        panel.petItems.push_back(card);
    }
}

// The count of slots, under the player, with the button that asks for more.
void BuildSlotCounter(UIInventoryPanel& panel, const Node& side)
{
    const Node plate = side.Panel(frames::Plate).Named("Slots").At(anchors::Bottom, {0, 30}, {600, 150});
    plate.Icon("icons/bag", 120).At(anchors::Left, {20, 0});
    // Left empty here; ShowCount writes the text, and its tint, each time the fish are shown.
    panel.totalSlot = plate.Label({}, text::Title).Named("totalSlot").Fill({160, 20, 170, 20});
    // The lambda supplies the flag that ShowSlotOffer takes. It holds the panel by reference, so
    // the panel has to outlive the button.
    plate.RoundButton("ShowSlotOffer", "icons/plus", {}, Green).At(anchors::Right, {-12, 0}).OnClick(panel, [&panel] {
        panel.ShowSlotOffer(true);
    });
}

void BuildSlotOffer(UIInventoryPanel& panel)
{
    const Node offer = Node(panel).Group("buySlotPanel");
    // A dark sheet over the whole screen that takes the touches, so that the bag below cannot be
    // tapped while the offer is open.
    offer.Image({}, Ink.WithAlpha(0.6f)).BlockTouches().Rectangle().CoverScreen();
    const WindowNode window = Frame(offer, "Bigger Bag", {860, 660});
    window.CloseButton("HideSlotOffer").OnClick(panel, [&panel] { panel.ShowSlotOffer(false); });
    window.Footer()
        .AdButton("OnRewardBtn", fmt::format("+{} Slots", UIInventoryPanel::SLOT_INCREMENT))
        .Width(440)
        .Pulse()
        .OnClick(panel, &UIInventoryPanel::OnRewardBtn);

    const LayoutNode column = window.Body().Column();
    column.Icon("icons/bag", 220).Bob();
    const LayoutNode change = column.Row(16).Height(90);
    panel.currentSlotCount = change.Label({}, text::Title).Named("currentSlotCount");
    change.Icon("icons/arrow_right", 70);
    panel.newSlotCount = change.Label({}, text::Title).Named("newSlotCount").Tint(Good);
    // Starts hidden, and OnInAnimationStart hides it again on each opening, so an offer left open
    // does not come back with the bag.
    panel.buySlotPanel = offer.Hidden();
}

} // namespace

void BuildInventoryLayout(UIInventoryPanel& panel)
{
    constexpr float sheetRoom = 1080;
    BuildSlotCounter(panel, Node(panel).Group("PlayerSide").Fill({0, 0, sheetRoom, 0}));
    const WindowNode sheet = Sheet(panel, "Bag");
    sheet.CloseButton("OnClose").OnClick(panel, &UIInventoryPanel::OnClose);
    const LayoutNode stack = sheet.Body().Stack(10);
    const LayoutNode tabs = stack.Row(8).Height(TouchSize);
    const Node pages = stack.Group("Pages");

    // Fish becomes index 0, rods 1, boats 2 and pets 3. The values of BarType have to match this
    // order, so a tab put in between shifts all that follow.
    const Node fish = AddTab(panel, tabs, pages, "Fish", "icons/fish");
    BuildFishGrid(panel, fish);
    panel.noFishText =
        BuildEmptyNote(fish, "icons/fish", "No fish yet", "Cast a line from the pier!").Named("noFishText");
    AddRods(panel, CardGrid(AddTab(panel, tabs, pages, "Rods", "icons/rod")));
    AddBoats(panel, CardGrid(AddTab(panel, tabs, pages, "Boats", "icons/boat")));
    const Node pets = AddTab(panel, tabs, pages, "Pets", "icons/pet");
    AddPets(panel, CardGrid(pets));
    panel.noPetsText =
        BuildEmptyNote(pets, "icons/pet", "No pets yet", "One is waiting in the outfit shop!").Named("noPetsText");
    BuildSlotOffer(panel);
}

} // namespace Reelmoor
