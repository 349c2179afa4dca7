/*
 * Checks the daily gift calendar: claiming, doubling by ad, the end of the table and the step into
 * a second week. The position is kept in two prefs, week and day, which OpenAt writes before the
 * start so that the launch reads them.
 */
#include "engine/storage/Prefs.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class CalendarTest : public GameTest {
protected:
    void OpenAt(int week, int day)
    {
        Prefs::SetInt("currWeek", week);
        Prefs::SetInt("currentDay", day);
        Play("start\n tap EventClick");
    }
};

TEST_F(CalendarTest, OnlyAnAdWatchedToTheEndDoublesTheGift)
{
    // Negative values must be read as the very first day, since one claim leads to week 0, day 1.
    OpenAt(-3, -1);
    Play("expect visible redDaily\n tap adButton\n ad skip\n wait 6");
    EXPECT_EQ(Profile().Gold, 0);
    Play("tap adButton\n ad watch\n expect pref Gold 400\n expect pref currentDay 1\n expect pref currWeek 0\n"
         "expect pref LastDay 20260309\n expect hidden redDaily\n expect visible Day1/receivedImg");

    Relaunch();
    Play("tap EventClick\n expect text Come back tomorrow\n expect hidden DailyGiftPanel/btnClaim\n"
         "expect hidden adButton");
}

TEST_F(CalendarTest, AnOutfitIsWornAndHasNoAd)
{
    // Index 6 is the last gift of a week. Claiming it stores day 7; the week itself does not roll
    // over yet.
    OpenAt(1, 6);
    Play("expect text RGB Music\n expect hidden adButton\n tap DailyGiftPanel/btnClaim\n expect pref currentDay 7");
    EXPECT_TRUE(Profile().GetOutfitUnlock(CharacterType::RGBMusic));
    EXPECT_EQ(Profile().characterType, CharacterType::RGBMusic);
}

TEST_F(CalendarTest, ThereIsNothingToClaimPastTheTable)
{
    // Day 7 means a finished week, and one more than this week number would overflow an int. The
    // panel must still open and show the finished state.
    OpenAt(std::numeric_limits<int>::max(), 7);
    Play("expect text collected every gift\n expect hidden DailyGiftPanel/btnClaim\n expect hidden adButton\n"
         "expect hidden redDaily");
}

using LongCalendarTest = GameTest;

TEST_F(LongCalendarTest, EightDaysRunIntoTheSecondWeek)
{
    for (int day = 0; day < 8; ++day) {
        // The clock is moved after the launch but before the start, so the game begins on the new
        // day. On the fourth pass it is 3 * 2 * 86400 = 518400 seconds ahead, which is six days.
        Restart();
        Launch();
        // A day missed in between costs nothing.
        Play(fmt::format("clock {}\n start\n tap EventClick\n tap DailyGiftPanel/btnClaim", day * 2 * 86400));
    }
    Play("expect pref currWeek 1\n expect pref currentDay 1\n expect pref Gold 15200\n expect pref gem 150\n"
         "expect text Cappuchino\n expect hidden Day2/receivedImg");
    EXPECT_TRUE(Profile().GetRodUnlock(FishingRodType::CatHeadRod));
    EXPECT_TRUE(Profile().GetBoatUnlock(BoatType::KittyShip));
    // Unlike the outfit, a rod or a boat from the calendar is unlocked without being put to use.
    EXPECT_EQ(Profile().rodType, FishingRodType::Rod_Normal);
    EXPECT_EQ(Profile().boatType, BoatType::Raft);
}

} // namespace
} // namespace Reelmoor
