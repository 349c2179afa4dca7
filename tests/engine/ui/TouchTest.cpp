/*
 * Sends fingers, keys and wheel turns to controls on a canvas and checks what they report. Buttons
 * made by the fixture share one click counter, so a test can also show that no button was clicked.
 * Drag leaves its finger down, so that a test can look at the control in mid-drag and then lift
 * the finger itself. Covering, scrolling, lost focus and removed objects each change who receives
 * a touch.
 */
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/CanvasTest.h"

namespace Reelmoor {
namespace {

class TouchTest : public CanvasTest {
protected:
    Button& Counting(RectTransform& rectangle)
    {
        auto& button = rectangle.Add<Button>();
        button.onClick.Add(this, [this] { ++clicks; });
        return button;
    }

    // A 400 x 400 view at (0, 200) on twenty buttons that are 100 tall.
    ScrollView& List()
    {
        auto& list = Box({0, 200}, {400, 400}).Add<ScrollView>();
        auto& column = list.Content().Add<ColumnLayout>();
        column.fitContent = column.stretchAcross = true;
        for (int i = 0; i < 20; ++i)
            Counting(list.Content().AddChild("Row")).Object().Add<Label>(std::to_string(i));
        // Gives the rows their places and the content its height of 2000 before a test touches
        // them.
        RunFrames();
        return list;
    }

    int clicks = 0;
};

TEST_F(TouchTest, AClickNeedsAnUncoveredInteractableButtonAndALiftOverIt)
{
    Button& button = Counting(Box({0, 0}, {200, 200}));
    Box({100, 0}, {200, 200}).SetBlocksTouches();
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);

    // From x = 100 on the box beside it covers the button, so this tap is stopped there.
    Tap({150, 50});
    Drag({50, 50}, {0, 300});
    // The press began on the button, but the finger is lifted above it, which is no click.
    Finger(Up, {50, 350});
    button.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(canvas::Controls().empty());
}

TEST_F(TouchTest, AButtonMayGoAwayUnderTheFinger)
{
    Button& hidden = Counting(Box({0, 0}, {200, 200}));
    Button& destroyed = Counting(Box({300, 0}, {200, 200}));
    Finger(Down, {50, 50}, 1);
    Finger(Down, {350, 50}, 2);
    // Both buttons go while a finger is holding them, one hidden and one destroyed. The moves and
    // lifts that follow must find no button to click.
    hidden.Object().SetActive(false);
    destroyed.Object().Destroy();
    Finger(Up, {50, 50}, 1);
    Finger(Move, {350, 150}, 2);
    Finger(Up, {350, 150}, 2);
    EXPECT_FALSE(hidden.IsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, TwoFingersWorkAtOnceAndLosingFocusLiftsThem)
{
    auto& stick = Box({0, 0}, {600, 600}).Add<Joystick>();
    Button& button = Counting(Box({1000, 0}, {200, 200}));
    Drag({300, 300}, {0, 250});
    Finger(Down, {1100, 100}, 7);
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    EXPECT_TRUE(button.IsPressed());

    // The held key would push the stick to the right as soon as the finger is gone, so a direction
    // of zero shows that losing focus releases keys as well.
    Send(KeyEvent{Key::D});
    runtime->SetFocus(false);
    RunFrames();
    EXPECT_EQ(stick.Direction(), Vec2());
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, KeysPushTheStickUnlessItIsCovered)
{
    auto& stick = Box({0, 0}, {600, 600}).Add<Joystick>();
    Send(KeyEvent{Key::W});
    Send(KeyEvent{Key::Left});
    // Two keys give a diagonal of length 1, not of length √2.
    EXPECT_THAT(Vec3(stick.Direction(), 0), IsNear(Normalized(Vec3(-1, 1, 0))));
    // Both keys are still down; only the popup over the stick silences them.
    root->AddChild("Popup").Fill().SetBlocksTouches();
    RunFrames();
    EXPECT_EQ(stick.Direction(), Vec2());
}

// At rest the stick skips its frames; a knob left off centre must still be brought home, and a push wake it.
TEST_F(TouchTest, TheKnobFollowsTheKeysHomeAndWakesFromRest)
{
    auto& stick = Box({0, 0}, {600, 600}).Add<Joystick>();
    stick.knob = stick.Rectangle().AddChild("Knob").Place(anchors::Center, {}, {100, 100});
    stick.knob->SetAnchoredPosition({30, 40});
    RunFrames();
    EXPECT_EQ(stick.knob->AnchoredPosition(), Vec2());

    // The second round starts from a stick that has come to rest, after three frames without a
    // push.
    for (int round = 0; round < 2; ++round) {
        Send(KeyEvent{Key::W});
        EXPECT_EQ(stick.knob->AnchoredPosition(), Vec2(0, stick.radius));
        EXPECT_EQ(stick.Direction(), Vec2(0, 1));
        Send(KeyEvent{Key::W, false});
        RunFrames(3);
        EXPECT_EQ(stick.knob->AnchoredPosition(), Vec2());
        EXPECT_EQ(stick.Direction(), Vec2());
    }
}

TEST_F(TouchTest, AListTakesADragFromItsButtonsGlidesAndSpringsBack)
{
    ScrollView& list = List();
    const auto offset = [&] { return list.Content().AnchoredPosition().y; };
    Drag({200, 250}, {0, 300});
    Finger(Up, {200, 550});
    RunSeconds(4);
    // The finger moved the list by 300 and the rest is glide after the lift.
    EXPECT_GT(offset(), 500);
    EXPECT_EQ(clicks, 0);

    list.SetNormalizedPosition(0);
    // Position 0 is the end of the list: 20 * 100 of content less the 400 of the view. Position 1
    // is the top.
    EXPECT_EQ(offset(), 1600);
    Drag({200, 250}, {0, 300});
    // Past the end the content follows with resistance: a drag of 300 moves it by more than 20 but
    // less than 200.
    EXPECT_THAT(offset(), testing::AllOf(testing::Gt(1620), testing::Lt(1800)));
    Finger(Up, {200, 550});
    RunSeconds(2);
    EXPECT_EQ(offset(), 1600);

    Send(WheelEvent{{200, 400}, 100});
    // One turn of the wheel is more than enough for the whole way, and the list stops at its top.
    EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(TouchTest, RowsOutsideAListAreNeitherSeenNorTouchedUntilScrolledTo)
{
    const SceneObject& last = *List().Content().Object().Children().back();
    // Just below the view, where the fifth row would lie if the list did not cut it off.
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(canvas::VisibleTexts(), testing::ElementsAre("0", "1", "2", "3"));
    EXPECT_FALSE(canvas::IsVisible(last));

    canvas::ScrollIntoView(last);
    EXPECT_TRUE(canvas::IsVisible(last));
    // The last row now fills the lowest 100 of the view, from y = 200 to 300.
    EXPECT_EQ(canvas::TouchTargetAt({200, 250}), &last);
}

TEST_F(TouchTest, ASliderInAListKeepsItsDrag)
{
    ScrollView& list = List();
    auto& slider = list.Content().Object().Children().front()->AddChild("Slider").Add<Slider>();
    slider.Rectangle().Fill();
    // Moves further down than sideways, which would scroll the list if the slider did not keep the
    // finger. It ends at x = 300 of 400, so the value is 0.75.
    Drag({100, 550}, {200, -250});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(TouchTest, AToggleGroupKeepsExactlyOneOn)
{
    auto& group = root->Add<ToggleGroup>();
    std::vector<std::string> changes;
    for (const int i : {0, 1}) {
        auto& toggle = Box({i * 200, 0}, {100, 100}).Add<Toggle>();
        group.Join(toggle);
        toggle.SetOnWithoutNotify(i == 0);
        toggle.onValueChanged.Add(this, [&changes, i](bool on) { changes.push_back(fmt::format("{} {}", i, on)); });
    }
    Tap({250, 50});
    // The second tap meets a toggle that is already on. It stays on and reports nothing, as the
    // group keeps one on.
    Tap({250, 50});
    // The toggle that goes off reports before the one that goes on.
    EXPECT_THAT(changes, testing::ElementsAre("0 false", "1 true"));
}

} // namespace

} // namespace Reelmoor
