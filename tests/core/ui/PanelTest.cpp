/*
 * Shows and hides panels on a test canvas and checks what the player would notice: which panel
 * takes a touch, what is visible and when the animation hooks run. The fixture puts three
 * recording panels under a UiRoot that lends them backgrounds, and lets a few frames pass so that
 * they have started and hidden themselves. Visibility changes at the call, while the closing hooks
 * need time to run, so tests advance the clock between steps. The last tests cover the button
 * wrapper and the on-screen keyboard.
 */
#include "core/ui/BaseUI.h"
#include "core/ui/OnScreenKeyboard.h"
#include "core/ui/UIButton.h"
#include "core/ui/UIManagerSingleton.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasQueries.h"
#include "support/CanvasTest.h"

namespace Reelmoor {
namespace {

using testing::ElementsAre;

class UiRoot : public UIManagerSingleton<UiRoot> {};

class Recorder : public BaseUI {
public:
    std::vector<std::string> calls;

    void Start() override { calls.push_back("start"); }
    void OnInAnimationStart() override { calls.push_back("showing"); }
    void OnInAnimationFinish() override { calls.push_back("shown"); }
    void OnOutAnimationStart() override { calls.push_back("hiding"); }
    void OnOutAnimationFinish() override { calls.push_back("hidden"); }
};

class PanelTest : public CanvasTest {
protected:
    PanelTest()
    {
        root->Object().AddChild("Root", [this](SceneObject& object) {
            object.Add<RectTransform>().Fill();
            object.Add<UiRoot>().background = object.AddChild("Background").Add<UIBackground>();
            for (Ref<Recorder>& panel : panels) {
                panel = object.AddChild("Panel").Add<Recorder>();
                panel->UiElement().useBackground = true;
                // Gives the panel something to touch; without a body that blocks touches, AtCenter
                // couldn't tell which panel is in front.
                panel->Rectangle().AddChild("Body").SetBlocksTouches();
            }
        });
        RunFrames();
    }

    std::size_t Backgrounds() const { return root->Object().FindAllInChildren<UIBackground>().size(); }
    static SceneObject* AtCenter() { return canvas::TouchTargetAt({960, 540}); }

    std::array<Ref<Recorder>, 3> panels;
};

TEST_F(PanelTest, AHiddenPanelStartsThenRunsItsHooksInRealTime)
{
    Recorder& panel = *panels[0];
    EXPECT_THAT(panel.calls, ElementsAre("start"));
    EXPECT_FALSE(panel.Object().IsActive());

    // Stops game time, so the hooks below can only finish if the animations run on real time.
    Time::SetScale(0);
    // The panel is already hidden, so this call must leave no hook in the record.
    panel.Hide();
    panel.Show();
    EXPECT_TRUE(panel.IsVisible());
    RunSeconds(1);
    panel.Hide();
    // The panel counts as hidden and lets touches through as soon as Hide is called, though its
    // object stays active until the animation ends.
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(AtCenter(), nullptr);
    RunSeconds(1);
    EXPECT_THAT(panel.calls, ElementsAre("start", "showing", "shown", "hiding", "hidden"));
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(PanelTest, AShowForAShownPanelChangesNothing)
{
    Recorder& panel = *panels[0];
    panel.Show();
    // Puts the second Show in the middle of the opening animation; the third comes after its end.
    // Neither may run the hooks again.
    RunFrames(3);
    panel.Show();
    RunSeconds(1);
    panel.Show();
    RunSeconds(1);
    EXPECT_THAT(panel.calls, ElementsAre("start", "showing", "shown"));
    EXPECT_TRUE(panel.IsVisible());
}

TEST_F(PanelTest, ShowingDuringAHideKeepsThePanel)
{
    panels[0]->Show();
    panels[0]->Hide();
    // Lets the closing animation get under way, so its end could still switch off the panel that
    // is shown again.
    RunFrames(3);
    panels[0]->Show();
    RunSeconds(1);
    EXPECT_TRUE(AtCenter()->IsWithin(panels[0]->Object()));
}

TEST_F(PanelTest, APanelThatStaysEnabledIsUnseenWhileHidden)
{
    panels[0]->UiElement().disableWhenHidden = false;
    panels[0]->Show();
    panels[0]->Hide();
    RunSeconds(1);
    EXPECT_TRUE(panels[0]->IsActiveAndEnabled());
    EXPECT_FALSE(canvas::IsVisible(panels[0]->Object()));
}

TEST_F(PanelTest, BackgroundsAreLentClonedWhenShortAndReturned)
{
    EXPECT_EQ(Backgrounds(), 2u);
    for (int round = 0; round < 2; ++round) {
        // panels[2] is shown twice but may borrow one background only. Three panels need three,
        // one more than at the start, and the second round must reuse them instead of cloning
        // again.
        for (Recorder* panel : {panels[2], panels[2], panels[1], panels[0]})
            panel->Show();
        EXPECT_EQ(Backgrounds(), 3u);
        EXPECT_TRUE(AtCenter()->IsWithin(panels[0]->Object())) << "the last shown is in front";
        // A touch near the corner misses the bodies and lands on the background, which must lie
        // directly below the front panel.
        EXPECT_EQ(canvas::TouchTargetAt({5, 5})->Get<UIPanel>().SortOrder(), panels[0]->UiElement().SortOrder() - 1);
        panels[0]->Hide();
        panels[1]->Hide();
        // Switched off without a Hide, the panel must still give its background back.
        panels[2]->Object().SetActive(false);
        EXPECT_EQ(canvas::TouchTargetAt({5, 5}), nullptr);
        RunSeconds(1);
    }
}

TEST_F(PanelTest, WithoutAUiRootAPanelShowsWithNoBackground)
{
    auto& orphan = root->AddChild("Orphan").Add<UIPanel>();
    orphan.useBackground = true;
    orphan.Show();
    EXPECT_TRUE(orphan.IsVisible());
    EXPECT_EQ(Logged("Cannot find UiManager"), 1);
}

TEST_F(PanelTest, AButtonWrapperAddsOneButton)
{
    auto& wrapper = Spawn<UIButton>();
    // The first call adds the button and later calls return the same one.
    EXPECT_EQ(&wrapper.Button(), &wrapper.Button());
    EXPECT_EQ(wrapper.Object().FindAll<Button>().size(), 1u);
}

TEST_F(PanelTest, TheKeyboardEditsByCharacterAndGoesAwayWhenDoneOrCanceled)
{
    auto entry = OpenOnScreenKeyboard("Name", "Old name");
    // Typing replaces the old name. The markup must be shown as typed, and the accented last
    // letter takes several bytes but goes with one Backspace.
    Send(TextEvent{"<color=red>Ngừ"});
    Send(KeyEvent{Key::W});
    EXPECT_EQ(Input::Current().Stick(), Vec2()) << "a letter of the name pushed the stick";
    Send(KeyEvent{Key::Backspace});
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("Name", "<color=red>Ng"));
    Send(KeyEvent{Key::Enter});
    EXPECT_EQ(entry->Status(), TextEntry::State::Done);
    EXPECT_EQ(entry->Text(), "<color=red>Ng");

    entry = OpenOnScreenKeyboard("Name", "Old name");
    // Cancelling must also remove the keyboard from the canvas, so the centre takes no touch
    // afterwards.
    Send(KeyEvent{Key::Escape});
    EXPECT_EQ(entry->Status(), TextEntry::State::Canceled);
    EXPECT_EQ(AtCenter(), nullptr);
}

} // namespace

} // namespace Reelmoor
