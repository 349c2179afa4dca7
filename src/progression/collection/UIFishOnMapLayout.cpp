/*
 * Builds the popup with one page per island, all on the same plate and hidden until UIFishOnMap
 * activates the one for the current island. Each page gets a cell for every row that the fish
 * table has for its island, so a new row appears here without a change to the layout. The cells of
 * all the pages go into one list, which the popup refreshes as a whole.
 */
#include "progression/collection/UIFishOnMap.h"

#include "art/theme/Theme.h"
#include "data/DisplayName.h"
#include "data/tables/SpriteCollection.h"
#include "progression/collection/FishLooks.h"

namespace Reelmoor {
namespace {

using namespace theme;

FishItemOnMap& BuildCell(const NodeBase& grid, const RawFishInfo& row)
{
    const ImageNode frame = grid.Image(frames::Slot).Named(fmt::format("{}OnMap", row.FishType));
    frame->borderScale = 0.55f;
    ShowRarityFrame(frame.Object().Get<Image>(), row.FishRarity);
    auto& cell = frame.Add<FishItemOnMap>();
    // The cell finds its picture and its lock by this, so it is set at build time.
    cell.fishtype = row.FishType;
    cell.itemImage = frame.Icon().Named("itemImage").Fill({6, 4, 6, 8});
    cell.Lock = frame.Icon("icons/lock", 42).Named("Lock");
    return cell;
}

Node BuildIsland(UIFishOnMap& popup, const Node& plate, MapType island, std::string name)
{
    const Node page = plate.Group(std::move(name)).Hidden();
    page.Icon(IconOf(island), 170).At(anchors::Left, {58, 36});
    page.Label(DisplayName(island), text::Value).Tint(Gold).At(anchors::BottomLeft, {18, 10}, {250, 50});
    // The label ends at 18 + 250 = 268, so the grid starts at 270. In height, 112 - 14 - 14 leaves
    // 84, enough for one row of 76.
    const LayoutNode grid = page.Grid(Vec2(76), 4).Align(anchors::Center).Fill({270, 14, 12, 14});
    for (const RawFishInfo& row : FishOfIsland(island))
        popup.indexItems.emplace_back(BuildCell(grid, row));
    return page;
}

} // namespace

void BuildFishOnMapLayout(UIFishOnMap& popup)
{
    // Over the hotbar, where it hides nothing of the island that it announces.
    const Node plate = Toast(popup, {1084, 112}).At(anchors::Bottom, {0, 204}, {1084, 112});
    popup.UiElement().SetMoveDirection(MoveDirection::Bottom);
    plate.Panel(frames::Round, Color::Rgb(0x24467F)).Fill(6);
    popup.UiElement().layer = panel_layers::Prompt - 1; // behind whatever the player meets or opens
    popup.islandMap = BuildIsland(popup, plate, MapType::HomePort, "islandMap");
    popup.snowMap = BuildIsland(popup, plate, MapType::SnowPeak, "snowMap");
    popup.volcanoMap = BuildIsland(popup, plate, MapType::VolcanoIsland, "volcanoMap");
    popup.coconutMap = BuildIsland(popup, plate, MapType::CoconutIsle, "coconutMap");
}

} // namespace Reelmoor
