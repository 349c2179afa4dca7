/*
 * Builds the treasure popup: a plain and a tripling claim in the footer, and the chest's picture
 * above two amount tiles in the body. Texts and sprites given here are starting values; the nodes
 * go into the panel's fields, through which SetInfo overwrites them before it shows the popup.
 */
#include "rewards/chests/UITreasureChest.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"

namespace Reelmoor {

void BuildTreasureChestLayout(UITreasureChest& panel)
{
    using namespace theme;
    const WindowNode window = Window(panel, "Treasure", {860, 720});
    panel.UiElement().useBackground = false; // the stick stays within reach
    panel.title = window.Title();
    window.CloseButton("OnClose").OnClick(panel, &UITreasureChest::OnClose);

    window.Footer().Button("Claim", Green, "Claim").Width(300).OnClick(panel, &UITreasureChest::Claim);
    const ButtonNode triple = window.Footer().Button("WatchVideo", Yellow, "Claim x3").Width(380);
    triple.OnClick(panel, &UITreasureChest::WatchVideo);
    // Text, face and badge are kept apart because SetInfo changes each of them when the amounts
    // come already tripled.
    panel.tripleText = triple.Text();
    panel.tripleFace = triple.Face();
    panel.adIcon = triple.Badge("icons/ad", anchors::TopRight, 84).Named("adIcon");

    const LayoutNode stack = window.Body().Stack(8);
    const Node prize = stack.Group().Height(290);
    prize.Rays(420);
    panel.chestImage = prize.Icon("icons/chest", 290).Bob({0, 6});
    Sparkles(prize, anchors::Center).playOnEnable = true;

    const LayoutNode amounts = stack.Row(24).Height(110);
    const auto tile = [&](std::string name) {
        return amounts.Panel(frames::Inset).Named(std::move(name)).Size({330, 110});
    };
    const Node gold = tile("Dollar"), gems = tile("Diamond");
    // The whole tile is kept, not just its label, so that a Rare chest paying one currency can
    // hide the other's tile.
    panel.Dollar = gold;
    panel.Diamond = gems;
    panel.GoldText = gold.Amount("icons/coin", "0", 84).Fill({16, 12}).Text().Named("GoldText");
    panel.DiamondText = gems.Amount("icons/gem", "0", 84).Fill({16, 12}).Text().Named("DiamondText");
}

} // namespace Reelmoor
