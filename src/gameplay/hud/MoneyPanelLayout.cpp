/*
 * Lays out the two counters and hands the panel the labels and icons it works with.
 */
#include "gameplay/hud/MoneyPanel.h"

#include "art/theme/Theme.h"

namespace Reelmoor {

void BuildMoneyLayout(MoneyPanel& panel)
{
    using namespace theme;
    const Node screen = Screen(panel, panel_layers::Wallet);
    panel.UiElement().startHidden = panel.UiElement().disableWhenHidden = false;

    const AmountNode gold = screen.Counter("icons/coin", "0").Named("Gold").At(anchors::TopLeft, {196, -20}, {204, 62});
    panel._txtGold = gold.Text().Named("_txtGold");
    panel.goldIcon = gold.Picture();

    // The offsets 196 and 426 are 230 apart, so a width of 204 leaves a gap of 26.
    const AmountNode gems = screen.Counter("icons/gem", "0").Named("Gems").At(anchors::TopLeft, {426, -20}, {204, 62});
    panel._txtGem = gems.Text().Named("_txtGem");
    panel.gemIcon = gems.Picture();
}

} // namespace Reelmoor
