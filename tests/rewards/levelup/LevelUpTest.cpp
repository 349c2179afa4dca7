/*
 * Plays levels gained in a running game and checks the bonus choice that follows. Each test writes
 * experience straight into the profile, lets Play's script lines move the game and tap the popup,
 * then reads the level and the three bonuses back from the profile. Where timing matters, RunUntil
 * on the driver watches a condition instead of a fixed wait. Relaunching within a test separates
 * what was saved from what was only in memory.
 */
#include "data/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/NewFishPanel.h"
#include "rewards/levelup/UILevelUp.h"
#include "services/ads/AdManager.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class LevelUp : public GameTest {
protected:
    // The amount is looked up from the level at the time of the call, so a repeated call counts as
    // a further level only once the game has processed the one before.
    static void GainALevel() { Profile().SetExp(Profile().GetMaxExperienceForLevel(Profile().Level)); }
};

TEST_F(LevelUp, OverlappingGainsRaiseTheLevelOnce)
{
    Play("start");
    GainALevel();
    Play("wait 0.3");
    // Lands 0.3 seconds after the first gain, while that level is still being handled. Level 2
    // with 0 experience at the end means these 500 are neither counted as a second level nor
    // carried over.
    Profile().SetExp(500);
    Play("wait 3\ntap GetSell\nwait 2\nexpect hidden UILevelUp");
    Relaunch();
    EXPECT_EQ(Profile().Level, 2);
    EXPECT_EQ(Profile().Exp, 0);
    EXPECT_EQ(Profile().sellFishMultiplier, 0.5f);
}

TEST_F(LevelUp, EachLevelEarnsItsOwnChoiceAndASkippedAdCostsNone)
{
    Play("start");
    for (int level = 0; level < 3; ++level) {
        GainALevel();
        Play("wait 1.5");
    }
    // The skipped ad leaves its choice open, and GetLucky then takes it. The watched ad gives all
    // three bonuses, and dismissing the last popup gives strength. So strength is 1 + 1 = 2, luck
    // is 1 + 1 = 2, and the multiplier is raised once.
    Play("tap UILevelUp/OnWatch\nad skip\ntap GetLucky\nwait 1\ntap UILevelUp/OnWatch\nad watch\nwait 1\ndismiss");
    EXPECT_EQ(Profile().Strength(), 2);
    EXPECT_EQ(Profile().Luck(), 2);
    EXPECT_EQ(Profile().sellFishMultiplier, 0.5f);
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(LevelUp, AChoiceNotYetMadeIsOfferedAgainAfterAQuitOrAKill)
{
    Play("start");
    GainALevel();
    Play("expect visible UILevelUp");
    Relaunch();
    Play("expect visible UILevelUp\nexpect text Choose a bonus");
    // The level itself is saved before its bonus is chosen, so the open choice has to survive
    // separately.
    EXPECT_EQ(Profile().Level, 2);
    // Killed now: only what was committed comes back.
    Play("wait 1");
    Restart();
    Launch();
    Play("start\nexpect visible UILevelUp\ntap GetLucky\nwait 2\nexpect hidden UILevelUp");
    Relaunch();
    Play("wait 2\nexpect hidden UILevelUp");
    EXPECT_EQ(Profile().Level, 2);
    EXPECT_EQ(Profile().Luck(), 1);
}

// Reel taps that go on after the catch land in the middle, on a card, and low down, on the ad button.
TEST_F(LevelUp, TapsThatGoOnAfterACatchChooseNothingAndAskForNoAd)
{
    Play("start");
    GainALevel();
    ASSERT_TRUE(driver->RunUntil([] { return UI().levelUpPanel->IsGuarding(); }, 3));
    const UILevelUp& panel = *UI().levelUpPanel;
    const Vec2 middle = panel.cards[1]->Object().Get<RectTransform>().ScreenRect().Center(),
               low = panel.watch->Object().Get<RectTransform>().ScreenRect().Center();
    constexpr double framesAPair = 4.0 / 60;
    // Each round is two taps reckoned at four frames. Stopping 0.1 seconds short keeps the last
    // pair inside the guard, which the assertion in the loop confirms.
    for (double tapped = 0; tapped < UILevelUp::GuardSeconds - 0.1; tapped += framesAPair) {
        ASSERT_TRUE(panel.IsGuarding());
        driver->Tap(middle);
        driver->Tap(low);
        EXPECT_FALSE(AdManager::Instance()->IsShowingAds());
    }
    EXPECT_EQ(Profile().Luck(), 0);
    Play("tap GetLucky\nwait 1\nexpect hidden UILevelUp");
    EXPECT_EQ(Profile().Luck(), 1);
}

// A species found by the catch that raised the level, and one that comes while the level's popup is up with a
// second choice still to come.
TEST_F(LevelUp, ANewSpeciesAndALevelTakeTurnsOnTheScreen)
{
    Play("start");
    const auto& waters = GameManager::Instance()->fishConfig._fishMapData.at(Controller().Map).fishData;
    const auto together = [] { return UI().newFishPanel->IsVisible() && UI().levelUpPanel->IsVisible(); };
    UI().newFishPanel->ShowPanel({}, waters.at(int(FishType::Crab)));
    GainALevel();
    Play("wait 1.5");
    GainALevel();
    // RunUntil gives up after 3 seconds and returns false, which is the wanted result here: at no
    // frame were both panels up.
    EXPECT_FALSE(driver->RunUntil(together, 3));

    Play("tap NewFishPanel/Claim\nexpect visible UILevelUp");
    UI().newFishPanel->ShowPanel({}, waters.at(int(FishType::Octopus)));
    Play("tap GetLucky");
    EXPECT_FALSE(driver->RunUntil(together, 3));
    Play("tap NewFishPanel/Claim\nexpect visible UILevelUp\ntap GetSell\nwait 1\nexpect hidden UILevelUp");
    EXPECT_EQ(Profile().Luck(), 1);
    EXPECT_EQ(Profile().sellFishMultiplier, 0.5f);
}

TEST_F(LevelUp, SeventeenIsTheLastLevel)
{
    Profile().Level = 16;
    Play("start");
    // The first gain reaches 17 and offers a choice. The second must change nothing, so strength
    // ends at 1 and not 2.
    for (int gain = 0; gain < 2; ++gain) {
        GainALevel();
        Play("wait 2\ndismiss");
    }
    EXPECT_EQ(Profile().Level, 17);
    EXPECT_EQ(Profile().Strength(), 1);
    Play("expect text MAX");
}

} // namespace
} // namespace Reelmoor
