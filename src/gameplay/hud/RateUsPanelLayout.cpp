/*
 * Builds the rating popup and fills the panel's star list in the order that LightStars counts
 * through it.
 */
#include "gameplay/hud/RateUsPanel.h"

#include "art/theme/Theme.h"

namespace Reelmoor {

void BuildRateUsLayout(RateUsPanel& panel)
{
    using namespace theme;
    const WindowNode window = Popup(panel, "Rate Us", {1000, 700});
    panel.UiElement().disableWhenHidden = false; // it counts catches while hidden
    window.CloseButton("Close1").OnClick(panel, &RateUsPanel::Close1);
    window.Footer().Button("Close", Blue, "Later").OnClick(panel, &RateUsPanel::Close);
    window.Footer().Button("FireStar", Green, "Rate").OnClick(panel, &RateUsPanel::FireStar);

    const LayoutNode stack = window.Body().Stack(10);
    stack.Label("Enjoying Reelmoor?", text::Strong).Height(80);
    const LayoutNode stars = stack.Row(12).Height(180);
    for (int count = 1; count <= 5; ++count) {
        const ImageNode empty = stars.Icon("icons/star_off", 150);
        // The count is captured by value, so each star keeps its own number: tapping the third
        // calls SelectStars(3), which lights indexes 0, 1 and 2.
        empty.Clickable(fmt::format("Star{}", count)).OnClick(panel, [&panel, count] { panel.SelectStars(count); });
        // The lit picture sits inside the empty one and starts hidden; the panel switches only the
        // lit one.
        panel.star.push_back(empty.Icon("icons/star").Fill().Hidden());
    }
    stack.Label("Tap a star to tell us how we are doing.").Height(70);
}

} // namespace Reelmoor
