/*
 * Shows the wheel's prizes with their odds, one row for each slot. The layout makes the rows once,
 * in slot order, and SetInfo later fills them by index, so the layout has to be built first.
 */
#include "rewards/wheel/ItemInfoPanel.h"

#include "art/theme/Theme.h"
#include "data/tables/RewardTables.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/wheel/ItemLuckyInfo.h"

namespace Reelmoor {

void ItemInfoPanel::SetInfo(const std::vector<RawLuckySpinData>& items)
{
    // The shorter list sets the count, so neither is read past its end.
    for (std::size_t i = 0; i < std::min(items.size(), itemLuckyInfos.size()); ++i)
        itemLuckyInfos[i]->SetInfo(items[i]);
    Show();
}

void ItemInfoPanel::Close()
{
    // The click sounds here because UILuckyPanel hides this panel through Hide, silently.
    Hide();
    PlayClick();
}

void BuildItemInfoLayout(ItemInfoPanel& panel)
{
    using namespace theme;
    const WindowNode window = Popup(panel, "Odds", {1400, 780});
    window.CloseButton("Close").OnClick(panel, &ItemInfoPanel::Close);
    const LayoutNode grid = window.Body().Grid({636, 140}, 16);
    // Slots count from 1, as jackpotSlot does, but the stored rows from 0: slot 1 becomes
    // itemLuckyInfos[0].
    for (int slot = 1; slot <= wheelSlotCount; ++slot) {
        const Node card = grid.Panel(frames::Round, Color::Rgb(0x34508F)).Named("ItemLuckyInfo");
        if (slot == jackpotSlot)
            card.Highlight();
        auto& row = card.Add<ItemLuckyInfo>();
        row.itemIcon = card.Icon({}, 108).Named("itemIcon").At(anchors::Left, {20, 0});
        row.itemName = card.Label({}, text::Value).Named("itemName").Fill({148, 16, 170, 68}).Align(anchors::Left);
        row.detail = card.Label({}, text::Caption).Named("detail").Fill({148, 72, 170, 18}).Align(anchors::Left);
        row.percent = card.Label({}, text::Heading).Named("percent").Tint(Gold).Right(140, 26).Align(anchors::Right);
        panel.itemLuckyInfos.push_back(row);
    }
}

} // namespace Reelmoor
