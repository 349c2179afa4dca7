/*
 * Builds the ad break's sheet: a footer with the claim button and the countdown, and a body that
 * stacks a caption, rows of gift tiles and a closing label. The number of tiles is read from the
 * reward table at this moment, so the table has to be filled before the layout is built. Nodes
 * that the panel needs later go into its fields as they are made, and the tiles enter rewardItems
 * in table order.
 */
#include "rewards/adbreak/AdBreakPanel.h"

#include "art/theme/Theme.h"
#include "data/GameData.h"
#include "rewards/adbreak/RewardInterItem.h"

namespace Reelmoor {
namespace {

using namespace theme;

// The index only goes into the node's name and counts from 0, so the first tile is "Tile0". The
// price label starts empty.
RewardInterItem& AddTile(const NodeBase& row, std::size_t index)
{
    const Node card = row.Panel("icons/frames/slot_blue").Named(fmt::format("Tile{}", index)).Size({250, 240});
    auto& tile = card.Add<RewardInterItem>();
    tile.Icon = card.Icon("icons/gift", 136).At(anchors::Top, {0, -22}).Named("Icon");
    tile.priceText = card.Label("", text::Heading).Bottom(60, 22, 16).Named("priceText");
    tile.AlredyClaimImage = card.Veil({}).Named("AlredyClaimImage");
    tile.CheckImage = card.Icon("icons/check", 120).Named("CheckImage");
    tile.CurrentSelectItem = card.Highlight().Named("CurrentSelectItem");
    return tile;
}

} // namespace

void BuildAdBreakLayout(AdBreakPanel& panel)
{
    const WindowNode sheet = Sheet(panel, "Ad Break", MoveDirection::Right, 980);
    panel.UiElement().disableWhenHidden = false;
    // Claiming is the only way out, and it is offered as soon as the countdown ends.
    panel.btnClaim = sheet.Footer()
                         .Button("OnClaim", Green, "Claim")
                         .Named("btnClaim")
                         .Width(440)
                         .Pulse(0.03f)
                         .Dismisses()
                         .OnClick(panel, &AdBreakPanel::OnClaim);
    const LayoutNode countdown = sheet.Footer().Row(20).Named("CountDownText").Size({700, 130});
    panel.CountDownText = countdown;
    countdown.Icon("icons/ad", 100);
    countdown.Label("Ad starts in", text::Strong);
    panel.txCoolDown = countdown.Label("3", text::Huge).Tint(Gold).Named("txCoolDown").Size({90, 120});

    const LayoutNode stack = sheet.Body().Stack(18).Align(anchors::Center);
    stack.Label("Take a breather and earn a free gift", text::Body).Height(56);
    constexpr std::size_t tilesARow = 3;
    const std::size_t tiles = Tables().RawRewardInterData.rawRewardInterDatas.size();
    // With 7 rows in the table, first takes 0, 3 and 6, and std::min cuts the last row to tile 6
    // alone. An empty table builds no row.
    for (std::size_t first = 0; first < tiles; first += tilesARow) {
        const LayoutNode row = stack.Row(28).Height(240);
        for (std::size_t i = first; i < std::min(first + tilesARow, tiles); ++i)
            panel.rewardItems.emplace_back(AddTile(row, i));
    }
    panel.AlredyClaim = stack.Group().Height(60).Label("Your gift is ready!", text::Strong).Named("AlredyClaim");
}

} // namespace Reelmoor
