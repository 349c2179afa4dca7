/*
 * Runs long stretches of game time to check when the ad break panel opens, what holds it back and
 * what it pays. Each test lets the break fall due while something else occupies the player,
 * expects it to stay closed, then ends the occupation and expects it to open.
 */
#include "engine/storage/Prefs.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/RateUsPanel.h"
#include "rewards/adbreak/AdBreakPanel.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class LongAdBreak : public GameTest {
protected:
    static bool IsOpen() { return UI()._adBreakPanel->IsVisible(); }
};

TEST_F(LongAdBreak, SixBreaksClimbTheLadderAndStartItOver)
{
    // The first break takes longer than the later ones: with the 85 seconds in the loop it must
    // still be closed after 115, while the next ones are checked 85 seconds after a claim.
    Play("start\nwait 30");
    const int gold = Profile().Gold, gems = Profile().Gem;
    for (int visit = 0; visit < 6; ++visit) {
        Play("wait 85");
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Prefs::GetInt("gem"), Profile().Gem);
        Play("expect visible AdBreakPanel\nexpect hidden GameplayPanel\nad watch\ntap AdBreakPanel/OnClaim");
    }
    Play("wait 3");
    // Six claims give four amounts of gold and two of gems. The 150 occurs twice because the sixth
    // break is back at the start of the ladder.
    EXPECT_EQ(Profile().Gold - gold, 150 + 400 + 1000 + 150);
    EXPECT_EQ(Profile().Gem - gems, 10 + 20);
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(LongAdBreak, OneThatIsDueWaitsOutTheMeterAndTheFight)
{
    Play("pref TUTORIAL_COMPLETE_2 1\nstart\nteleport HomePortPier\nfish 1\nwait 8\ndismiss");
    if (!ThePlayer().playerFishing->IsBring())
        Play("tap GameplayPanel/RodSlot\nwait 1");
    // The button is held down well past the due time, and releasing it leads straight into the
    // fight, so the break has to outlast both.
    Play("press GameplayPanel/ThrowBait\nwait 125");
    EXPECT_FALSE(IsOpen());
    Play("release");
    EXPECT_TRUE(ThePlayer().playerFishing->IsFishing());
    driver->RunUntil([] { return IsOpen(); }, 90);
    EXPECT_FALSE(ThePlayer().playerFishing->IsFishing());
    Play("expect visible AdBreakPanel\ndismiss\nexpect hidden AdBreakPanel\nteleport SpawnPoint");
    EXPECT_TRUE(PlayerIsFree());
}

// The break falls due during the fight, and the catch's popups are seconds behind its landing.
TEST_F(LongAdBreak, OneThatIsDueWaitsForTheLevelUpAndTheNewSpeciesOfTheCatch)
{
    // The 115 seconds pass before the catch, which puts the due time inside the fight. With exp at
    // 45 this catch is enough for a level, so two popups follow it, one after the other.
    Play("pref TUTORIAL_COMPLETE_2 1\npref exp 45\nstart\ndismiss\nteleport HomePortPier\nwait 115\nfish 1");
    Play("expect visible UILevelUp");
    EXPECT_FALSE(IsOpen());
    Play("tap UILevelUp/GetStrength\nexpect visible NewFishPanel");
    EXPECT_FALSE(IsOpen());
    Play("tap NewFishPanel/Claim\nexpect visible AdBreakPanel\nexpect hidden UILevelUp\nexpect hidden NewFishPanel");
}

TEST_F(LongAdBreak, OneThatIsDueWaitsForTheDailyPanelAndTheSettingsToClose)
{
    Play("start\ndismiss\ntap EventClick\nwait 125");
    EXPECT_FALSE(IsOpen());
    Play("tap DailyPanel/Close\nexpect visible AdBreakPanel\nad watch\ntap AdBreakPanel/OnClaim");
    // The settings stop time but leave the HUD up.
    Play("tap OnSettingClick\nwait 95");
    EXPECT_FALSE(IsOpen());
    Play("tap SettingPanel/Close\nexpect visible AdBreakPanel");
}

TEST_F(LongAdBreak, DecliningToRatePostponesTheNextAndLeavesAnOpenOneClaimable)
{
    Play("start\nwait 115\nad skip");
    UI().rateUsPanel->SetInfo();
    // The first decline happens over an open break, which can still be claimed. The second comes
    // 60 seconds after that claim and starts the wait afresh: 115 seconds later, 175 after the
    // claim, the panel is still closed.
    Play("tap RateUsPanel/Close\nwait 1\ntap AdBreakPanel/OnClaim\nwait 60");
    UI().rateUsPanel->SetInfo();
    Play("tap RateUsPanel/Close\nwait 115");
    EXPECT_FALSE(IsOpen());
    Play("expect visible AdBreakPanel");
}

} // namespace
} // namespace Reelmoor
