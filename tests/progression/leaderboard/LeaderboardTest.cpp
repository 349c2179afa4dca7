/*
 * Tests the leaderboard at three levels: the rank and growth formulas, the manager with its stored
 * board, and the panel on screen. Waking a manager makes it read Prefs, so the simulation tests
 * write the keys first and wake one afterwards to see what it makes of them. In the view tests,
 * cups gained through the profile or the manager reach the panel, where the player's row climbs to
 * its new place before the list comes to rest.
 */
#include "support/GameTest.h"

#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "progression/leaderboard/LeaderBoardItem.h"
#include "progression/leaderboard/LeaderBoardManager.h"
#include "progression/leaderboard/LeaderBoardPanel.h"
#include "support/DataTest.h"

#include <climits>

namespace Reelmoor {
namespace {

using namespace std::chrono_literals;

TEST(LeaderboardTables, RankFollowsCupsAndRivalsGrowWithTheHoursAway)
{
    // Rank moves in steps: 4 cups still give 1000 while 5 give 975, and the last cup before 2500
    // separates second place from first. Negative cups rank like none.
    for (const auto& [cups, rank] : {std::pair{-3, 1000}, {4, 1000}, {5, 975}, {999, 25}, {2499, 2}, {2500, 1}})
        EXPECT_EQ(LeaderBoardManager::CalculatePlayerRankFromCups(cups), rank) << cups;
    std::vector<int> ranks;
    // Sweeps past the last step at 2500. Sorting shows that more cups never worsen the rank, and
    // the number of distinct ranks catches a step that was lost or added, which sorting alone
    // would miss.
    for (int cups = 0; cups <= 2600; ++cups)
        ranks.push_back(LeaderBoardManager::CalculatePlayerRankFromCups(cups));
    EXPECT_TRUE(std::ranges::is_sorted(ranks, std::greater()));
    EXPECT_EQ(std::set(ranks.begin(), ranks.end()).size(), 74u);

    // Growth is not proportional over long absences: at rank 1, four hours give 62, so ten would
    // give 155 instead of the 125 expected. Ranks 863 and 864 sit on either side of the step from
    // 2 cups to 1.
    for (const auto& [rank, hours, gain] :
         {std::tuple{2, 1.f, 14}, {3, 1.f, 12}, {1, 4.f, 62}, {1, 10.f, 125}, {863, 8.f, 2}, {864, 8.f, 1}})
        EXPECT_EQ(LeaderBoardManager::CalculateBotCupIncrease(rank, hours), gain) << rank << " for " << hours;
}

class LeaderboardSimulation : public DataTest {
protected:
    // A manager that has woken and has yet to start.
    LeaderBoardManager& Wake() { return Spawn<LeaderBoardManager>(); }
    // Whole hours convert to minutes by themselves, and a negative time gives a moment in the
    // future. Comparing the text with a stored time relies on the clock not moving on in between.
    static std::string Ago(std::chrono::minutes time) { return FormatDateTime(Time::LocalNow() - time); }
};

TEST_F(LeaderboardSimulation, RivalsAreBuiltAroundThePlayerInOrderOfCups)
{
    struct Case {
        int cups, place, firstRank, lastRank;
    };
    LeaderBoardManager& board = Wake();
    // The player's rank is firstRank + place: with 999 cups 5 + 20 = 25, as in the table test.
    // From 1000 cups on the list starts at rank 1, so the player moves up within it, from index 19
    // to index 0 at 2500.
    for (const auto [cups, place, firstRank, lastRank] : {Case{1, 20, 980, 1010},
                                                          {999, 20, 5, 35},
                                                          {1000, 19, 1, 31},
                                                          {2500, 0, 1, 31},
                                                          {2499, 1, 1, 31},
                                                          {INT_MAX, 0, 1, 31}}) {
        SCOPED_TRACE(cups);
        // The manager takes a gain, so each case passes the difference from the cups already held.
        // Going from 2500 to 2499 is a loss of one, and INT_MAX comes last, where the difference
        // still fits in an int.
        board.AddPlayerCups(cups - Profile().CupPoint);
        const LeaderboardEntries& entries = board.leaderboardEntries;
        ASSERT_EQ(entries.size(), 31u);
        EXPECT_EQ(entries[std::size_t(place)], board.playerEntry);
        EXPECT_EQ(entries.back()->rank, lastRank);
        EXPECT_TRUE(std::ranges::is_sorted(entries, std::greater(), [](auto entry) { return entry->cupPoints; }));
        for (int rank = firstRank; const auto& entry : entries) {
            EXPECT_EQ(entry->rank, rank++);
            EXPECT_GE(entry->cupPoints, 1);
            // Rivals stay within 49 cups of the player, or within 500 once the player leads. The
            // player's own entry passes with a difference of 0.
            EXPECT_LE(std::abs(entry->cupPoints - cups), cups >= 2500 ? 500 : 49);
        }
        // The case with 2499 cups follows one with 2500, so losing the lead must also remove the
        // start time.
        EXPECT_EQ(Prefs::HasKey("Rank1StartTime"), cups >= 2500);
        EXPECT_EQ(Prefs::GetBool("IsPlayerRank1"), cups >= 2500);
        EXPECT_EQ(Prefs::GetInt("PlayerLeaderboardRank"), firstRank + place);
        EXPECT_EQ(Prefs::GetInt(fmt::format("Leaderboard_{}_Cups", place)), cups);
    }
}

TEST_F(LeaderboardSimulation, APlayerWithoutCupsIsLastUntilTheProfileHasSome)
{
    LeaderBoardManager& board = Wake();
    const LeaderboardEntries& entries = board.GetLeaderboardEntriesToDisplay();
    EXPECT_EQ(entries.back(), board.playerEntry);
    EXPECT_EQ(board.playerEntry->rank, 1000);
    // The player is last and left out. A rival with fewer than 5 cups would share rank 1000 by the
    // formula, but must stay ahead of the player and so gets 999.
    for (const auto& rival : std::span(entries).first(30))
        EXPECT_EQ(rival->rank, rival->cupPoints < 5 ? 999 : rival->cupPoints < 8 ? 975 : 970);

    const auto bestRival = entries.front();
    // The list is held by reference, so entries shows the new order after the next call. The best
    // rival is still the same object, now directly behind the player: 100 cups give rank 398, and
    // the rival gets 399.
    Profile().AddCupPoint(100);
    EXPECT_EQ(board.GetLeaderboardEntriesToDisplay().front(), board.playerEntry);
    EXPECT_EQ(entries[1], bestRival);
    EXPECT_EQ(bestRival->rank, 399);
}

TEST_F(LeaderboardSimulation, RivalsGrowOnlyAfterTenMinutesAway)
{
    Wake().AddPlayerCups(2250);
    const int leader = Prefs::GetInt("Leaderboard_0_Cups");
    // Nine minutes, an unreadable time and a time in the future add nothing. Four hours add 62,
    // the figure for rank 1 in the table test; that case comes last so that leader stays a valid
    // base for the others.
    for (const auto& [lastSession, gain] : {std::pair{Ago(9min), 0}, {"soon", 0}, {Ago(-5h), 0}, {Ago(4h), 62}}) {
        Prefs::SetString("LastSessionTime", lastSession);
        Wake();
        EXPECT_EQ(Prefs::GetInt("LeaderboardCount"), 31);
        EXPECT_EQ(Prefs::GetInt("Leaderboard_0_Cups"), leader + gain) << lastSession;
        EXPECT_EQ(Prefs::GetString("LastSessionTime"), Ago(0min));
    }
}

TEST_F(LeaderboardSimulation, FirstPlaceLapsesOvernightAndBeginsAnew)
{
    Wake().AddPlayerCups(2500);
    // The lead ends at exactly eight hours. The flag is read right after waking, before the list
    // is asked for; by then the player is in front again, and the start time is either kept at
    // seven hours or set to now.
    for (const auto held : {7h, 8h}) {
        Prefs::SetString("LastSessionTime", Ago(1h));
        Prefs::SetString("Rank1StartTime", Ago(held));
        LeaderBoardManager& board = Wake();
        EXPECT_EQ(board.isPlayerRank1, held < 8h);
        EXPECT_EQ(board.GetLeaderboardEntriesToDisplay().front(), board.playerEntry);
        EXPECT_EQ(Prefs::GetString("Rank1StartTime"), Ago(held < 8h ? held : 0h));
    }
}

TEST_F(LeaderboardSimulation, ADamagedSaveLoadsBoundedAndIsRebuilt)
{
    Profile().CupPoint = 100;
    for (const int count : {3, INT_MAX, -7}) {
        SCOPED_TRACE(count);
        Prefs::SetInt("LeaderboardCount", count);
        Prefs::SetInt("Leaderboard_0_Cups", INT_MAX);
        Prefs::SetInt("Leaderboard_1_Rank", INT_MIN);
        Prefs::SetString("LastSessionTime", Ago(9h));
        LeaderBoardManager& board = Wake();
        EXPECT_LE(board.leaderboardEntries.size(), 100u);
        // Only the first round can look for defaults: no rebuilt list has been saved yet, so entry
        // 2 has no keys of its own.
        if (count == 3) {
            EXPECT_EQ(board.leaderboardEntries.at(2)->playerName, "Unknown");
            EXPECT_EQ(board.leaderboardEntries.at(2)->country, 10);
        }
        const LeaderboardEntries& entries = board.GetLeaderboardEntriesToDisplay();
        ASSERT_EQ(entries.size(), 31u);
        // Rebuilding must not leave a second player entry behind from the damaged data.
        EXPECT_EQ(std::ranges::count_if(entries, [](auto entry) { return entry->isPlayer; }), 1);
        EXPECT_EQ(entries[20]->playerName, "Player");
        EXPECT_EQ(entries[20]->rank, 398);
    }
}

class LeaderboardView : public GameTest {
protected:
    static LeaderBoardPanel& Panel() { return *UI().LeaderBoardPanel; }
    // The climb is shown by an item outside the list, so its being active means that the animation
    // is still running.
    static bool IsRising() { return Panel().externalPlayerItem->Object().IsActiveInHierarchy(); }

    // At rest: every row is there, and the player's is in view.
    static void ExpectPlayerAt(std::size_t row, int rank)
    {
        ASSERT_EQ(Panel().items.size(), 31u);
        EXPECT_FALSE(IsRising());
        // Looks at each row, because a rise that was cut short could leave one hidden.
        for (const LeaderBoardItem* item : Panel().items) {
            EXPECT_TRUE(item->Object().IsActive());
            EXPECT_EQ(item->nationImage->Object().IsActive(), !item->IsPlayer());
            EXPECT_EQ(item->Rank2Image->IsActive(), item->entry->rank == 2);
            EXPECT_EQ(item->rankText->IsEnabled(), item->entry->rank > 3);
        }
        const LeaderBoardItem& own = *Panel().items[row];
        EXPECT_TRUE(own.IsPlayer());
        // The text is kept current even where the label is switched off for the first three, so
        // this holds for rank 1 as well.
        EXPECT_EQ(own.rankText->Text(), std::to_string(rank));
        EXPECT_TRUE(Panel().scrollRect->Rectangle().ContainsScreenPoint(own.Rectangle().ScreenRect().Center()));
    }
};

TEST_F(LeaderboardView, ThePlayerClimbsFromLastToFirst)
{
    Profile().ChangePlayerName("<color=red>Al");
    Play("start \n tap ShowLeaderBoard \n wait 1 \n expect hidden GameplayPanel");
    ExpectPlayerAt(30, 1000);
    // The tag in the name must appear as plain characters and not be read as markup.
    EXPECT_EQ(Panel().items[30]->nameText->PlainText(), "<color=red>Al");

    // One second after opening the row must still be climbing, and two seconds later it must be at
    // rest. Up to 300 cups it stays at row 20 while the rank improves; at 2000 the list begins at
    // rank 1, so rank 3 is row 2.
    for (const auto& [cups, row, rank] : {std::tuple{12, 20u, 928}, {300, 20u, 99}, {2000, 2u, 3}, {2500, 0u, 1}}) {
        SCOPED_TRACE(cups);
        Play("tap LeaderBoardPanel/Close \n wait 0.6");
        Profile().AddCupPoint(cups - Profile().CupPoint);
        Play("tap ShowLeaderBoard \n wait 1");
        EXPECT_TRUE(IsRising());
        Play("wait 2");
        ExpectPlayerAt(row, rank);
        EXPECT_EQ(Profile().CupPoint, cups);
        EXPECT_EQ(Profile().Rank, rank);
    }

    Relaunch();
    Play("expect text \"#1\" \n tap ShowLeaderBoard \n wait 1");
    // No cups were gained since the last showing, so the list is at rest after one second, without
    // a rise.
    ExpectPlayerAt(0, 1);
    Play("dismiss");
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(LeaderboardView, AnInterruptedRiseLeavesTheListWhole)
{
    Play("start");
    Profile().AddCupPoint(5);
    Play("tap ShowLeaderBoard \n wait 0.6");
    EXPECT_TRUE(IsRising()) << "also at the first opening";
    // Cups arrive in the middle of the first rise, and again after closing. In total 5 + 1500 + 20
    // = 1525 give rank 7, which is row 6.
    Leaderboard().AddPlayerCups(1500);
    Play("wait 0.5 \n tap LeaderBoardPanel/Close \n wait 0.6");
    Leaderboard().AddPlayerCups(20);
    Play("tap ShowLeaderBoard \n wait 1");
    ExpectPlayerAt(6, 7);

    Leaderboard().AddPlayerCups(100);
    EXPECT_TRUE(IsRising()) << "a gain while it was closed must not block later ones";
    Play("wait 3");
    ExpectPlayerAt(5, 6);
}

TEST_F(LeaderboardView, TheRivalsStayTheSameUntilThePlayersCupsChange)
{
    // Name, cups and flag are compared together, so a newly drawn set of rivals would show up even
    // with the player in the same place.
    const auto board = [] {
        std::vector<std::tuple<std::string, int, Sprite>> rows;
        for (const LeaderBoardItem* item : Panel().items)
            rows.emplace_back(item->entry->playerName, item->entry->cupPoints, item->nationImage->GetSprite());
        return rows;
    };
    Profile().AddCupPoint(300);
    Play("start \n tap ShowLeaderBoard \n wait 2");
    const auto first = board();
    for (int opening = 0; opening < 2; ++opening) {
        Play("tap LeaderBoardPanel/Close \n wait 0.6 \n tap ShowLeaderBoard \n wait 2");
        EXPECT_EQ(board(), first);
    }
    Play("tap LeaderBoardPanel/Close \n wait 0.6");
    Profile().AddCupPoint(40);
    Play("tap ShowLeaderBoard \n wait 3");
    EXPECT_NE(board(), first);
    ExpectPlayerAt(20, 90);
}

} // namespace
} // namespace Reelmoor
