/*
 * Builds the hotbar: a plate that blocks touches, with a row of slots that each get their pictures
 * and a tap handler on the slot component. The row runs rod, boat, then fish, and the component
 * later tells the slots apart by their place from left to right, so this order must be kept.
 */
#include "shop/hotbar/ItemSelectInGame.h"

#include "art/theme/Theme.h"

namespace Reelmoor {
namespace {

using namespace theme;

void AddSlot(const NodeBase& row, std::string name, Sprite frame)
{
    const Node slot = row.Group(std::move(name)).Size(TouchSize);
    slot.Panel(frames::Round, colors::White.WithAlpha(0.2f)).Fill(3);
    auto& item = slot.Add<ItemSelectInGame>();
    item.backdrop = slot.Panel(frame).Fill(1);
    item.ItemSelect = slot.Panel("icons/frames/slot_yellow").Named("ItemSelect").Fill(-4).Hidden();
    item.itemImage = slot.Icon().Named("itemImage").Fill({9, 7, 9, 11});
    slot.Clickable("ToggleSelect").OnClick(item, &ItemSelectInGame::ToggleSelect);
}

} // namespace

RectTransform& BuildHotbarLayout(RectTransform& place)
{
    constexpr float gap = 4, rim = 10;
    // Together with the two gear slots this has to equal SlotCount, or UpdateSlots returns before
    // it draws anything.
    constexpr int fishSlots = 4;
    const Sprite gear = "icons/frames/slot_blue", fish = frames::Slot;

    // The last slot has no gap after it, so one is taken off. For six slots the width is six touch
    // sizes plus 20 of gaps and 20 of rim.
    const Node plate =
        Node(place).Size({ItemSelectInGame::SlotCount * (TouchSize + gap) - gap + 2 * rim, TouchSize + 2 * rim});
    plate.Panel(frames::Plate);
    const LayoutNode row = plate.BlockTouches().Row(gap);
    AddSlot(row, "RodSlot", gear);
    AddSlot(row, "BoatSlot", gear);
    for (int i = 1; i <= fishSlots; ++i)
        AddSlot(row, fmt::format("FishSlot{}", i), fish);
    return place;
}

} // namespace Reelmoor
