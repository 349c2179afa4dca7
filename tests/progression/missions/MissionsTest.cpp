/*
 * Follows the daily missions from the events that advance them to the reward, the order of the
 * rows, the red dot and the new day. Their state lies in Prefs under numbered keys, so a test can
 * write it before the game starts or read it back later.
 */
#include "core/events/EventManager.h"
#include "data/events/GameplayEvents.h"
#include "data/events/ProfileEvents.h"
#include "data/events/RewardEvents.h"
#include "engine/storage/Prefs.h"
#include "playtest/Names.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class MissionsTest : public GameTest {
protected:
    // The rows' numbers, from the top of the list.
    static std::string Order()
    {
        std::string order(6, '?');
        // Each row writes its digit at its own place. A question mark remains if two rows claim
        // the same one, and at throws for a place beyond the sixth.
        for (char row = '0'; row < '6'; ++row)
            order.at(playtest::Named(fmt::format("Mission{}", row)).SiblingIndex()) = row;
        return order;
    }
};

TEST_F(MissionsTest, TheyCountWhileClosedOutlastARestartAndStartAgainAtMidnight)
{
    Prefs::SetString("LastDay", "20260309"); // no gift to light the dot
    Play("start\n expect hidden redDaily");
    Raise(SellFishEvent{.fishCount = 7});
    // The sales add up to 47, yet the row reads 30/30: progress stops at the goal.
    Raise(SellFishEvent{.fishCount = 40});
    Raise(CatchFishEvent{});
    Raise(OpenTreasureEvent{.count = 1});
    Play("expect pref target0 1\n expect pref target4 1\n expect visible redDaily\n tap EventClick\n"
         "tap OnDailyQuest\n expect text 30/30\n expect text Reset in : 13h59m");
    // A finished mission moves to the top; once claimed it drops to the bottom, and the new day
    // restores the plain order.
    EXPECT_EQ(Order(), "102345");
    Play("tap Mission1/btnClaim\n expect pref gem 20\n expect pref Gold 1000\n expect hidden redDaily");

    Relaunch();
    // Mission 1 is already claimed, so more sales must not light the dot again.
    Raise(SellFishEvent{.fishCount = 40});
    EXPECT_GT(Prefs::GetFloat("time2"), 0);
    EXPECT_EQ(Order(), "023451");
    Play("tap EventClick\n tap OnDailyQuest\n expect text 1/2\n expect hidden redDaily");

    // 50400 seconds are 14 hours, just more than the 13h59m shown earlier, so the clock passes
    // midnight.
    Play("clock 50400\n expect pref lastResetDate 20260310\n expect text 0/30\n expect visible Mission1/btnInprogress");
    EXPECT_EQ(Order(), "012345");
    EXPECT_FALSE(Prefs::HasKey("claimed1"));
}

TEST_F(MissionsTest, AnAdMissionLightsNoDotAndPaysOnlyForTheWholeAd)
{
    Prefs::SetString("LastDay", "20260309");
    Prefs::SetString("lastResetDate", "20260309");
    // The negative count must have become 0 by the end of the test.
    Prefs::SetInt("target0", -5);
    Prefs::SetInt("target4", 100);
    // 590 seconds are 9 min 50 s, shown as 9 of 10 minutes. The rest passes while the script runs,
    // and mission 2 then joins mission 4 at the top.
    Prefs::SetFloat("time2", 590);
    Play("start\n expect hidden redDaily\n tap EventClick\n tap OnDailyQuest\n expect text 9/10 min");
    EXPECT_EQ(Order(), "401235");
    Play("wait 5\n expect visible redDaily");
    EXPECT_EQ(Order(), "240135");

    // A skipped ad pays nothing, and the mission must remain open for the second try.
    Play("tap Mission4/btnAds\n ad skip\n wait 6");
    EXPECT_EQ(Profile().Gem, 0);
    Play("tap Mission4/btnAds\n ad watch\n expect pref claimed4 1\n expect pref gem 100\n expect pref target0 0");
}

TEST_F(MissionsTest, ADayThatCannotBeReadStartsTheMissionsAnew)
{
    struct Case {
        std::optional<PrefValue> day;
        bool keepsTheDay;
    };
    // A missing day keeps the progress. Text that is not a date, month 13, a ninth digit and the
    // right digits stored as a number all start the missions anew.
    const Case cases[] = {
        {{}, true},
        {"20260309", true},
        {"someday", false},
        {"", false},
        {"2026-03-09", false},
        {"20261340", false},
        {"202603090", false},
        {std::int64_t{20260309}, false},
        {20260309.0, false},
    };
    Play("start");
    for (const auto& [day, keepsTheDay] : cases) {
        SCOPED_TRACE(day ? std::visit([](const auto& value) { return fmt::format("{}", value); }, *day) : "none");
        // The keys are written between Restart and Launch, so the game finds them when it comes
        // up.
        Restart();
        Prefs::DeleteKey("lastResetDate");
        if (day)
            Prefs::Set("lastResetDate", *day);
        Prefs::SetBool("claimed1", true);
        Prefs::SetInt("target0", 1);
        Launch();
        Play("start");
        EXPECT_EQ(Prefs::GetString("lastResetDate", "none"), day ? "20260309" : "none");
        EXPECT_EQ(Prefs::HasKey("claimed1"), keepsTheDay);
        EXPECT_EQ(Prefs::GetInt("target0"), keepsTheDay ? 1 : 0);
    }
    // The last case reset the missions, so mission 1 can be finished and claimed again.
    Raise(SellFishEvent{.fishCount = 30});
    Play("tap EventClick\n tap OnDailyQuest\n tap Mission1/btnClaim\n expect pref claimed1 1\n expect pref gem 20");
}

} // namespace
} // namespace Reelmoor
