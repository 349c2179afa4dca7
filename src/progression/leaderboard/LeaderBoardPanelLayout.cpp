/*
 * Builds the leaderboard's window, its scrolling list, the template for the rows and the floating
 * row used when the rank rises. BuildRow makes both kinds of row, so the floating one matches
 * those it passes over. The texts start empty and are filled through LeaderBoardItem::SetInfo.
 */
#include "progression/leaderboard/LeaderBoardPanel.h"

#include "art/theme/Theme.h"
#include "progression/leaderboard/LeaderBoardItem.h"

namespace Reelmoor {
namespace {

using namespace theme;

constexpr float RowHeight = 112;

void BuildRow(SceneObject& object)
{
    const Node row = Node(object).Height(RowHeight);
    auto& item = row.Add<LeaderBoardItem>();
    row.Panel(frames::Card);
    // The tag is a child of this panel, so switching playerIndicator shows or hides both. It takes
    // the flag's place on the left, which works because SetInfo shows the flag on rivals' rows
    // only.
    const Node own = row.Panel(ButtonSprite(Yellow)).Named("playerIndicator").Fill(-3);
    own.Tag("YOU", Green).At(anchors::Left, {150, 2}, {112, 60});
    item.playerIndicator = own;

    // Number and medals share one box, as SetInfo leaves just one of them showing.
    const Node place = row.Group("Place").At(anchors::Left, {20, 3}, {120, 96});
    item.rankText = place.Label("", text::Heading).Named("rankText").FontSize(44);
    item.Rank1Image = place.Icon("icons/medal_1").Named("Rank1Image");
    item.Rank2Image = place.Icon("icons/medal_2").Named("Rank2Image");
    item.Rank3Image = place.Icon("icons/medal_3").Named("Rank3Image");

    item.nationImage = row.Icon().Named("nationImage").At(anchors::Left, {152, 3}, {104, 78});
    // Starts past the flag, which ends at 152 + 104 = 256, and stops short of the cups, which take
    // 22 + 186 = 208 from the right.
    item.nameText =
        row.Label("", text::Strong).Named("nameText").FontSize(42).Align(anchors::Left).Fill({280, 12, 240, 18});
    item.nameText->SetLiteral();
    const AmountNode cups = row.Counter("icons/cup").At(anchors::Right, {-22, 3}, {186, 62});
    item.cupPointText = cups.Text().Named("cupPointText");
}

} // namespace

void BuildLeaderBoardLayout(LeaderBoardPanel& panel)
{
    const WindowNode sheet = Sheet(panel, "Leaderboard");
    panel.UiElement().SetMoveDirection(MoveDirection::Bottom);
    sheet.CloseButton("Close").OnClick(panel, &LeaderBoardPanel::Close);

    const Node well = sheet.Body().Panel(frames::Inset).Named("leaderboardPanel1").Hidden();
    const LayoutNode list = well.ScrollList(10).Named("itemsContainer");
    panel.leaderboardPanel1 = well;
    panel.itemsContainer = list;
    panel.grid = list;
    panel.scrollRect = list.Scroller().Named("scrollRect");
    panel.itemTemplate = Template("LeaderBoardItem", BuildRow);

    // It swells away from the screen's edge, and stays in the middle of the list at its own size.
    const Vec2 pivot{0.9f, 0.5f}, size{well.Rectangle().Size().x - 34, RowHeight};
    const Node floating = well.Group("externalPlayerItem").Hidden();
    // An off-centre pivot would shift the row, and the offset makes up for it. At a width of 800
    // the pivot goes (0.9 - 0.5) * 800 = 320 to the right of the middle, which leaves the row
    // itself centred.
    floating.Rectangle().SetPivot(pivot).Pin(anchors::Center, (pivot - anchors::Center) * size, size);
    BuildRow(floating.Object());
    panel.externalPlayerItem = floating;
}

} // namespace Reelmoor
