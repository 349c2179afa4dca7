/*
 * Checks the theme's windows and controls after real layout passes. Panels come from NewPanel,
 * each on a canvas of its own, and positions are read only after frames have run. The last test
 * needs no layout, since it looks only at names and parts.
 */
#include "art/theme/Theme.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Reelmoor {

namespace {

using namespace theme;

class ThemeTest : public EngineTest {
protected:
    // One test changes the screen size, so each test starts again from the same one.
    ThemeTest() { Reelmoor::Screen::SetSize(1920, 1080); }

    BaseUI& NewPanel()
    {
        SceneObject& object = Spawn<Canvas>().Object().AddChild("Panel");
        auto& panel = object.Add<BaseUI>();
        // This is set before any frame runs, so the panel is visible when it is laid out.
        panel.UiElement().startHidden = false;
        return panel;
    }
};

TEST_F(ThemeTest, TheLargestShellsKeepTheirRibbonAndCloseButtonOnEveryScreen)
{
    const WindowNode shells[] = {Window(NewPanel(), "Bag", {1800, 960}), Sheet(NewPanel(), "Rods"),
                                 Sheet(NewPanel(), "Outfits", MoveDirection::Left)};
    for (const WindowNode& shell : shells) {
        const ButtonNode close = shell.CloseButton("Close");
        // The sizes run from 4:3 through 16:9 to a very wide 21:9, so both narrow and low screens
        // are covered.
        for (const glm::ivec2 size : {glm::ivec2{1024, 768}, {1280, 720}, {2520, 1080}}) {
            Reelmoor::Screen::SetSize(size.x, size.y);
            RunFrames();
            const Rect screen{{0, 0}, size};
            // A part is wholly on the screen exactly when cutting it to the screen leaves it
            // unchanged.
            for (const NodeBase& part : std::initializer_list<NodeBase>{shell, shell.Title(), close})
                EXPECT_EQ(part.Rectangle().ScreenRect().Intersection(screen), part.Rectangle().ScreenRect())
                    << part.Object().Path() << " at " << size.x;
        }
    }
}

TEST_F(ThemeTest, WhatHasNoSizeTakesTheRoomThatTheRestAndTheFooterLeave)
{
    const WindowNode window = Window(NewPanel(), "Bag", {1200, 860});
    const LayoutNode stack = window.Body().Stack(20);
    const LayoutNode tabs = stack.Row().Height(120);
    const Node list = stack.Panel(frames::Inset);
    // The footer is filled after the list was made, so the list must give up room. Both calls have
    // to reach the same footer, hence two children below.
    window.Footer().Button("Sell", Green, "Sell");
    window.Footer().Button("Keep", Blue, "Keep");
    RunFrames();

    // The tabs keep the height they asked for, while the list, which named none, gets 410.
    EXPECT_EQ(tabs.Rectangle().Size(), Vec2(1096, 120));
    EXPECT_EQ(list.Rectangle().Size(), Vec2(1096, 410));
    EXPECT_EQ(window.Footer().Object().Children().size(), 2);
    EXPECT_FALSE(list.Rectangle().ScreenRect().Overlaps(window.Footer().Rectangle().ScreenRect()));
}

TEST_F(ThemeTest, AControlAnswersToItsHandlerAndItsFieldAndKeepsItsPartsWhenRenamed)
{
    // Named adds a second name and leaves the object's own, so the button can be found by either.
    const ButtonNode buy = Node(NewPanel()).Button("OnBuy", Green, "120", "icons/coin").Named("btnBuy");
    const Ref<Label> price = buy.Text().Named("price");
    EXPECT_EQ(buy.Object().Name(), "OnBuy");
    EXPECT_TRUE(buy.Object().AnswersTo("btnBuy"));
    // Asking for the text again after renaming must return the same label and not make another.
    EXPECT_EQ(&buy.Text().Object(), &price->Object());
    EXPECT_EQ(buy.Picture()->GetSprite(), "icons/coin");
}

} // namespace

} // namespace Reelmoor
