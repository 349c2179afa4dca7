/*
 * Builds the window that celebrates an unlock and hands its nodes to the panel's references, so
 * that the panel can fill them later without searching for them. Both footer buttons and the
 * window's cross are tied to the panel's methods here.
 */
#include "rewards/stations/UpgradeBasePanel.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"

namespace Reelmoor {

void BuildUpgradeLayout(UpgradeBasePanel& panel)
{
    using namespace theme;
    const WindowNode window = Celebration(panel, "Unlocked!", {1040, 920});
    panel.UiElement().disableWhenHidden = false;
    panel.title = window.Title();
    panel.confetti = Confetti(window, anchors::Top, {0, -150});
    window.CloseButton("OnClose").OnClick(panel, &UpgradeBasePanel::OnClose);

    const ButtonNode watch = window.Footer().AdButton("OnClickWatchAd", "Unlock").Named("ad").Width(520).Pulse(0.03f);
    panel.ad = watch.OnClick(panel, &UpgradeBasePanel::OnClickWatchAd);
    panel.adText = watch.Text().Named("adText");
    // Claim runs the same OnClose as the window's cross, so anything added there happens whichever
    // of the two the player presses.
    panel.claim = window.Footer().Button("claim", Green, "Claim").Width(420).OnClick(panel, &UpgradeBasePanel::OnClose);

    const LayoutNode column = window.Body().Column(14);
    panel.itemIcon = column.Group().Size(420).Icon("icons/gift", 420).Named("itemIcon").Bob();
    const BarNode bar = column.Bar(Green).Named("progressBar").Size({720, 70});
    panel.progressBar = bar;
    panel.fill = bar.Filling().Named("fill");
    panel.fillPercent = bar.Text().Named("fillPercent").FontSize(42);

    // The two labels share one line of the column and start out empty, so nothing shows there
    // until the panel writes a text.
    const Node line = column.Group().Size({930, 76});
    panel.videoText = line.Label("", text::Heading).Named("videoText");
    panel.congratsText = line.Label("", text::Heading).Tint(Gold).Named("congratsText");
}

} // namespace Reelmoor
