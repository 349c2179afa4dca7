/*
 * Places rectangles on a simulated screen, runs a frame and compares the screen area they cover.
 * The tests go from anchors and safe insets through reparenting to rows, columns and grids that
 * size themselves and one another. Layout results are read after a frame has run, since that is
 * when children are arranged. Screen coordinates start at the bottom left.
 */
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "support/CanvasTest.h"

namespace Reelmoor {
namespace {

using LayoutTest = CanvasTest;

MATCHER_P4(Spans, left, bottom, right, top, "")
{
    const Rect rect = arg.ScreenRect();
    *result_listener << fmt::format("it spans {} {} {} {}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    // The four edges are compared as one vector, so the tolerance of 0.1 holds for their errors
    // together.
    return glm::distance(Vec4(rect.min, rect.max), Vec4(left, bottom, right, top)) < 0.1f;
}

TEST_F(LayoutTest, AnchorsFollowTheScreenAndKeepInsideTheSafeArea)
{
    auto& page = root->AddChild("Page").Fill();
    auto& corner = page.AddChild("Corner").Place(anchors::TopRight, {-20, -20}, {100, 100});
    auto& backdrop = page.AddChild("Backdrop").CoverScreen();
    EXPECT_THAT(corner, Spans(1800, 960, 1900, 1060));

    Screen::SetSize(960, 720);
    RunFrames();
    EXPECT_EQ(root->Size(), Vec2(1920, 1440));
    // The canvas is scaled by the smaller ratio, 960 / 1920 = 0.5, so the margin of 20 becomes 10
    // and the size 50: 960 - 10 = 950.
    EXPECT_THAT(corner, Spans(900, 660, 950, 710));

    Screen::SetSize(2520, 1080);
    Screen::SetSafeInsets({40, 0}, {100, 0});
    RunFrames();
    // The scale is 1 here, and the right inset moves the corner in: 2520 - 100 - 20 = 2400. The
    // backdrop ignores the insets.
    EXPECT_THAT(corner, Spans(2300, 960, 2400, 1060));
    EXPECT_THAT(backdrop, Spans(0, 0, 2520, 1080));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleAndReparentingKeepsWhatWasAsked)
{
    auto& box = Box({0, 0}, {100, 100});
    box.Object().SetPosition({300, 200, 0});
    EXPECT_EQ(box.AnchoredPosition(), Vec2(300, 200));

    auto& other = Box({1000, 500}, {400, 400});
    box.Object().SetParent(&other.Object(), SceneObject::Keep::WorldPlacement);
    EXPECT_THAT(box, Spans(300, 200, 400, 300));
    box.SetAnchoredPosition({10, 10});
    // Without the Keep argument the anchored position stays at (10, 10) and now counts from the
    // root, so the box moves on the screen.
    box.Object().SetParent(&root->Object());
    EXPECT_THAT(box, Spans(10, 10, 110, 110));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndClosesUpWhenAChildGoes)
{
    auto& row = Box({0, 0}, {1000, 200});
    row.Add<RowLayout>(20).padding = 10;
    auto& fixed = row.AddChild("Fixed");
    auto& narrow = row.AddChild("Narrow").SetFlexible(1);
    auto& wide = row.AddChild("Wide").SetFlexible(3);
    row.AddChild("Badge").SetIgnoreLayout();
    RunFrames();
    // Padding, two gaps and the fixed 100 leave 1000 - 20 - 40 - 100 = 840, shared 1 to 3 as 210
    // and 630. The badge takes neither room nor a gap.
    EXPECT_THAT(narrow, Spans(130, 50, 340, 150));
    EXPECT_THAT(wide, Spans(360, 50, 990, 150));

    RunFrames(3);
    fixed.Object().SetActive(false);
    RunFrames();
    // With one gap left, 960 is shared as 240 and 720.
    EXPECT_THAT(narrow, Spans(10, 50, 250, 150));
}

TEST_F(LayoutTest, NestedFittedLayoutsSettleInOneFrameAndThenRest)
{
    auto& outer = Box({0, 0}, {430, 10}).Add<ColumnLayout>();
    outer.fitContent = outer.stretchAcross = true;
    auto& grid = outer.Rectangle().AddChild("Grid").Add<GridLayout>(Vec2(100, 50), Vec2(10));
    grid.fitContent = true;
    for (int i = 0; i < 9; ++i)
        grid.Rectangle().AddChild("Cell");
    auto& label = outer.Rectangle().AddChild("Text").Add<Label>("One line").SetFit(Label::Fit::Height);
    RunFrames();
    const float line = label.Rectangle().Size().y;
    EXPECT_EQ(grid.Columns(), 4);
    // Four columns fill 4 * 100 + 3 * 10 = 430 exactly. Nine cells need three rows, 3 * 50 + 2 *
    // 10 = 170.
    EXPECT_FLOAT_EQ(outer.Rectangle().Size().y, 170 + line);

    // Quiet frames, in which the layouts are not asked at all, before a change must still be seen.
    RunFrames(3);
    label.SetText("A text that needs a second line");
    RunFrames();
    EXPECT_NEAR(outer.Rectangle().Size().y, 170 + 2 * line, 1);
    // The result is false only if both were asked and neither had work left after a single frame.
    EXPECT_FALSE(outer.RebuildIfStale() || grid.RebuildIfStale());
}

} // namespace

} // namespace Reelmoor
