/*
 * Builds the book's window and hands the panel the nodes it later writes to. Each island gets a
 * tab in the top row and a hidden scrolling page, joined through the tab's `mapContent`. Cells of
 * all pages go into the one list `indexItems`, which the panel searches and counts. Most texts
 * start empty and are filled by the panel and the cells.
 */
#include "progression/collection/FishIndexPanel.h"

#include "art/theme/Theme.h"
#include "data/DisplayName.h"
#include "data/tables/SpriteCollection.h"
#include "progression/collection/FishCardLayout.h"
#include "progression/collection/FishItemIndex.h"
#include "progression/collection/FishLooks.h"
#include "progression/collection/MapItem.h"

namespace Reelmoor {
namespace {

using namespace theme;

FishItemIndex& BuildCell(const NodeBase& page, FishType fish)
{
    const Node card = page.Group(fmt::format("{}", fish));
    const FishCardLayout look(card);
    auto& cell = card.Add<FishItemIndex>();
    // Has to be set here, because the cell's texts, the discovery check and the tap all go by this
    // species.
    cell.fishtype = fish;
    cell.rarityImage = look.frame;
    // The shared card layout leaves the picture unnamed, so the cell names it for itself.
    cell.itemImage = look.picture.Named("itemImage");
    cell.fishName = look.name;
    cell.Raritytext = look.rarity;
    cell.selectingbg = look.mark.Named("selectingbg");
    cell.Lock = look.frame.Badge("icons/lock").Named("Lock");
    card.Clickable("OnItemClicked").OnClick(cell, &FishItemIndex::OnItemClicked);
    return cell;
}

MapItem& BuildTab(const NodeBase& row, MapType island)
{
    const ButtonNode tab = row.Tab("OnMapClicked", "").Named(fmt::format("{}Tab", island)).Flexible();
    auto& item = tab.Add<MapItem>();
    item.mapType = island;
    item.selectedItem = tab.Selected().Named("selectedItem");
    item.UnselectedItem = tab.Unselected().Named("UnselectedItem");
    tab.Icon(IconOf(island), 122).At(anchors::Left, {18, 7});
    // The left inset of 148 clears the icon, which starts at 18 and is 122 wide, so it ends at
    // 140.
    tab.Label(DisplayName(island), text::Caption).FontSize(34).Fill({148, 12, 22, 62});
    item.totalValue = tab.Label("", text::Caption).Named("totalValue").Fill({148, 54, 22, 26});
    tab.OnClick(item, &MapItem::OnMapClicked);
    return item;
}

// Returns the label for the value, the part that changes with the chosen species. The heading is
// written once and not handed back.
LabelNode Fact(const NodeBase& stack, Sprite icon, std::string heading)
{
    const Node row = stack.Panel(frames::Inset).Height(104);
    row.Icon(std::move(icon), 72).At(anchors::Left, {20, 0});
    row.Label(std::move(heading), text::Small).Align(anchors::Left).Fill({110, 10, 16, 56});
    return row.Label("", text::Body).Align(anchors::Left).Fill({110, 46, 16, 10});
}

void BuildDetails(FishIndexPanel& panel, const Node& card)
{
    const LayoutNode stack = card.Stack(10).Fill({18, 18, 18, 26});
    const Node tank = stack.Panel("icons/frames/slot_blue");
    tank.Rays(330, colors::White.WithAlpha(0.35f)).At(anchors::Center, {0, 44});
    panel.fishImage = tank.Icon().Named("fishImage").Fill({24, 12, 24, 124});
    tank.Panel(frames::Round, Ink.WithAlpha(0.9f)).Bottom(108, 18, 16);
    // The name is raised by 60 and the rarity by 24, so the name stands above the rarity on the
    // dark plate.
    panel.fishName = tank.Label("", text::Heading).Named("fishName").Bottom(62, 60, 28);
    panel.fishRarity = tank.Label("", text::Caption).Named("fishRarity").Bottom(42, 24, 28);
    panel.fishWeight = Fact(stack, "icons/weight", "Size").Named("fishWeight");
    panel.bestCaughtWeight = Fact(stack, "icons/crown", "Your best").Named("bestCaughtWeight");
}

} // namespace

// Call it once for a panel: cells and tabs are appended to its lists without clearing them, so a
// second call would double both.
void BuildFishIndexLayout(FishIndexPanel& panel)
{
    const WindowNode window = Popup(panel, "FISH INDEX", {1780, 960});
    window.CloseButton("OnClose").OnClick(panel, &FishIndexPanel::OnClose);
    panel.totalFish = window.Title().Named("totalFish");

    const LayoutNode tabs = window.Body().Row(12).Named("Tabs").Top(TouchSize);
    // The right inset of 520 leaves room for the details, which take the last 500, with a gap of
    // 20 between them.
    const Node pages = window.Body().Panel(frames::Inset).Named("Pages").Fill({0, 136, 520, 0});
    BuildDetails(panel, window.Body().Panel(frames::Card).Named("Details").Stretch({1, 0}, {1, 1}, {-500, 136, 0, 0}));

    // The order of `allIslands` sets the order of the tabs and of the cells, and so which
    // discovered fish AutoSelectFirstUnlockedFish comes to first.
    for (const MapType island : allIslands) {
        MapItem& tab = BuildTab(tabs, island);
        const LayoutNode page = pages.ScrollGrid(FishCardLayout::Size, 20).Padding({14, 22, 14, 8});
        // All pages fill the same panel, so they start hidden to keep them from lying over one
        // another.
        tab.mapContent = page.Scroller().Named(fmt::format("{}Page", island)).Hidden();
        // Named gives each page a name of its own, and the alias adds one that is the same for all
        // of them.
        tab.mapContent->AddAlias("mapContent");
        for (const RawFishInfo& row : FishOfIsland(island))
            panel.indexItems.emplace_back(BuildCell(page, row.FishType));
        panel.mapItems.emplace_back(tab);
    }
}

} // namespace Reelmoor
