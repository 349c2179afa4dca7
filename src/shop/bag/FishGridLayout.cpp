/*
 * Builds the fish cell, the grid that scrolls it and the note for an empty list. BuildFishGrid
 * gives the panel a template made by BuildFishCell and a container; FishGridPanel instantiates the
 * one inside the other, so this must run before its grid is first filled.
 */
#include "shop/bag/FishGridLayout.h"

#include "shop/bag/FishGridPanel.h"
#include "shop/bag/FishItemInven.h"

namespace Reelmoor {

using namespace theme;

namespace {

// Shared by the cell and the grid, so that the two stay the same size.
const Vec2 cellSize{214, 250};

} // namespace

void BuildFishCell(SceneObject& object)
{
    const Node node = Node(object).Size(cellSize);
    auto& cell = node.Add<FishItemInven>();
    cell.rarityImage = node.Add<Image>(frames::Slot);
    cell.fishImage = node.Icon().Named("fishImage").Fill({14, 44, 14, 70});
    // Left empty here; FishItemInven::Initialize writes the text.
    cell.weight = node.Label({}, text::Caption).Named("weight").Top(38, 12, 16).Tint(Gold);
    cell.fishName = node.Label({}, text::Caption).Named("fishName").Bottom(74, 14, 10).FontSize(30);
    cell.fishName->SetWrap();
    node.Clickable("SelectFish").OnClick(cell, &FishItemInven::SelectFish);
}

void BuildFishGrid(FishGridPanel& panel, const NodeBase& well)
{
    panel.fishItemTemplate = Template("FishItemInven", BuildFishCell);
    panel.fishInventoryContainer =
        well.ScrollGrid(cellSize, 14).Named("fishInventoryContainer").Align(anchors::TopLeft);
}

Node BuildEmptyNote(const NodeBase& well, Sprite icon, std::string heading, std::string hint)
{
    const LayoutNode note = well.Column(8);
    note.Icon(std::move(icon), 180).Bob();
    note.Label(std::move(heading), text::Strong);
    note.Label(std::move(hint), text::Body);
    return note;
}

} // namespace Reelmoor
