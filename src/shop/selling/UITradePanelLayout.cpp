/*
 * Builds the window that sells fish: two sale buttons in the footer, each with an amount plate
 * above it, then the fish grid and a note for an empty bag. It stores these parts in the panel's
 * fields and binds the clicks to the panel's methods.
 */
#include "shop/bag/FishGridLayout.h"
#include "shop/selling/UITradePanel.h"

namespace Reelmoor {

using namespace theme;

namespace {

// What the sale pays, above its button. It is part of the button, so that the two hide together.
LabelNode AddPreview(const ButtonNode& button)
{
    constexpr float height = 66;
    // The offset of -74 is the plate's height of 66 plus a gap of 8, which lifts it clear of the
    // button.
    const Node plate = button.Panel(frames::Plate).Top(height, -height - 8, 30);
    return plate.Amount("icons/coin", {}, height).Fill().Text();
}

} // namespace

void BuildTradeLayout(UITradePanel& panel)
{
    constexpr float previewRoom = 70, buttonWidth = 430;
    const WindowNode sheet = Sheet(panel, "Sell Fish");
    sheet.CloseButton("Close").OnClick(panel, &UITradePanel::Close);

    const ButtonNode sell = sheet.Footer().Button("SellAll", Green, "Sell All").Named("btnSell").Width(buttonWidth);
    const ButtonNode sell3 = sheet.Footer().AdButton("RewardBtn", "Sell x3").Named("btnSell3").Width(buttonWidth);
    panel.btnSell = sell.OnClick(panel, &UITradePanel::SellAll);
    panel.btnSell3 = sell3.OnClick(panel, &UITradePanel::RewardBtn).Pulse(0.03f);
    panel.value = AddPreview(sell).Named("value");
    panel.value3 = AddPreview(sell3).Named("value3");

    // The grid gives up previewRoom, because the amount plates stand out above the footer's
    // buttons and would otherwise cover fish.
    BuildFishGrid(panel, sheet.Body().Group().Fill({0, 0, 0, previewRoom}).Panel(frames::Inset));
    const Node emptyWell = Node(sheet).Panel(frames::Inset).Named("noFishText").Fill({52, 96, 52, 64});
    BuildEmptyNote(emptyWell, "icons/fish", "No fish to sell", "Come back with a fresh catch!");
    panel.noFishText = emptyWell.Hidden();
}

} // namespace Reelmoor
