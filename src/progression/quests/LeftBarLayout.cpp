/*
 * Builds the strip inside the given column and hands LeftBar the images and labels it writes to,
 * so this has to run before the strip's quest or progress is set.
 */
#include "progression/quests/LeftBar.h"

#include "art/theme/Theme.h"

namespace Reelmoor {

LeftBar& BuildLeftBarLayout(RectTransform& column)
{
    using namespace theme;
    const Node plate = Node(column).Panel(frames::Plate).Named("leftBar").Height(156);
    auto& strip = plate.Add<LeftBar>();

    const Node badge = plate.Panel(DiscSprite(Cream)).At(anchors::TopLeft, {12, -8}, Vec2(88));
    strip.iconTask = badge.Icon("icons/quest", 66);
    strip.tick = badge.Badge("icons/check", anchors::BottomRight, 56).Hidden();
    // The 110 inset clears the badge, which spans 12 to 100 across, and the 60 inset clears the
    // bar, whose top edge is at 12 + 44 = 56.
    strip.txtDetail =
        plate.Label({}, text::Caption).Named("txtDetail").Fill({110, 8, 14, 60}).Align(anchors::Left).Wrap();

    const BarNode bar = plate.Bar().At(anchors::BottomLeft, {16, 12}, {270, 44});
    strip.progressFill = bar.Filling();
    strip.txtProgress = bar.Text().Named("txtProgress");
    const AmountNode reward = plate.Amount("icons/coin", "0", 48).At(anchors::BottomRight, {-10, 10}, {176, 48});
    strip.iconReward = reward.Picture().Named("iconReward");
    strip.txtReward = reward.Text().Named("txtReward").FontSize(34);
    return strip;
}

} // namespace Reelmoor
