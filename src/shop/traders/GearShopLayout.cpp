/*
 * Builds the rod shop and the boat shop from shared parts. Each shop first gets its preview,
 * window and scrolling grid, then one card for each type in the order the type list gives. The
 * card's type, stats, prices and clicks are set here, and the card is stored in the panel, which
 * later refreshes its cards through that list.
 */
#include "shop/cards/BoatItem.h"
#include "shop/cards/CardLayout.h"
#include "shop/cards/FishingRod.h"
#include "shop/traders/UIShipPanel.h"
#include "shop/traders/UIShopPanel.h"

namespace Reelmoor {

using namespace theme;

namespace {

// The stand is 280 high on a plate of 170, so the picture rises 110 above it. It ends at 10 + 280
// = 290 from the left, and the words start at 310 to stay beside it.
void BuildPreview(GearShopPanel& panel)
{
    const Node plate = Node(panel).Panel(frames::Plate).Named("Preview").At(anchors::BottomLeft, {60, 40}, {720, 170});
    const Node stand = plate.Group().At(anchors::BottomLeft, {10, 0}, {280, 280});
    stand.Rays(380, Gold.WithAlpha(0.7f));
    panel.previewImage = stand.Icon().Named("previewImage").Fill().Bob({0, 6});
    const LayoutNode words = plate.Stack(0).Fill({310, 10, 24, 10});
    panel.previewName = words.Label({}, text::Heading).Named("previewName");
    panel.previewRarity = words.Label({}, text::Value).Named("previewRarity");
}

// Returns the grid for the cards.
template <class Shop>
LayoutNode BuildShop(Shop& panel, std::string title)
{
    BuildPreview(panel);
    const WindowNode sheet = Sheet(panel, std::move(title));
    sheet.CloseButton("OnClose").OnClick(panel, &Shop::OnClose);
    const LayoutNode grid = sheet.Body().Panel(frames::Inset).ScrollGrid(CardLayout::ShopSize);
    panel.scrollRect = grid.Scroller().Named("scrollRect");
    return grid;
}

// Adds what rods and boats have in common: a picture that previews, a lock, cup points, and a foot
// that buys or equips. Each card gets all three kinds of price; which one applies is not decided
// here.
void BuildOffer(GearCard& card, const CardLayout& layout, std::string useWords)
{
    layout.picture.Clickable("OnPreview").OnClick(card, &GearCard::OnPreview);
    card.locked = CardLayout::Lock(layout.whole);
    card.cupPoint = CardLayout::Cups(layout.picture);

    const Node foot = layout.AddFoot(std::move(useWords), "Equipped");
    foot.Clickable("BuyOrEquip").OnClick(card, &GearCard::BuyOrEquip);
    // Found by name, so this relies on the foot having a child called exactly ownedBg.
    card.ownedBg = foot.Object().FindChild("ownedBg");
    // Reads through card.useText, which must be set by this point, so keep it after AddFoot.
    card.ownedText = card.useText->Object();
    std::tie(card.cost, card.costText) = CardLayout::Price(foot, BuyType::Gold, "cost", "costText");
    std::tie(card.gemCost, card.gemText) = CardLayout::Price(foot, BuyType::Diamond, "gemCost", "gemText");
    std::tie(card.videoCost, card.videoCountText) =
        CardLayout::Price(foot, BuyType::Video, "videoCost", "videoCountText");
}

} // namespace

void BuildRodShopLayout(UIShopPanel& panel)
{
    const LayoutNode grid = BuildShop(panel, "Rod Shop");
    for (const FishingRodType rod : RodsInOrder()) {
        auto [card, layout] = CardLayout::Add<cards::FishingRod>(grid, rod);
        card.rodtype = rod;
        card.strength = layout.Stat("strength", "icons/strength");
        card.luck = layout.Stat("luck", "icons/luck");
        card.purchased = layout.picture.Icon("icons/bag", 52).Named("purchased").At(anchors::TopLeft, {4, -6});
        BuildOffer(card, layout, "Equip");
        card.gemCost->AddAlias("Diamond");
        panel.rodItems.push_back(card);
    }
}

void BuildBoatShopLayout(UIShipPanel& panel)
{
    const LayoutNode grid = BuildShop(panel, "Boat Shop");
    for (const BoatType boat : BoatsInOrder()) {
        auto [card, layout] = CardLayout::Add<BoatItem>(grid, boat);
        card.boatType = boat;
        card.Speed = layout.Stat("Speed", "icons/speed");
        // The raft is taken out again from the bag, not from here.
        BuildOffer(card, layout, boat == BoatType::Raft ? "Owned" : "Equip");
        // This is only the first order: ReorderBoatItems later rearranges both this list and the
        // cards on screen.
        panel.boatItems.push_back(card);
    }
}

} // namespace Reelmoor
