/*
 * Checks the lucky wheel at two levels. The WheelRulesTest cases work on WheelSession and the
 * profile without a scene, covering odds, jackpots, stored sessions and wording. The WheelTest
 * cases walk a player up to the wheel and spin it, comparing what the pointer shows with what the
 * profile receives, including when the player walks off or the game closes in the middle of a run.
 */
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "rewards/prizes/Prizes.h"
#include "rewards/prizes/Ticker.h"
#include "rewards/wheel/ItemLuckyInfo.h"
#include "rewards/wheel/ItemOnSpin.h"
#include "rewards/wheel/UILuckyPanel.h"
#include "support/DataTest.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using namespace std::chrono_literals;

using WheelRulesTest = DataTest;

TEST_F(WheelRulesTest, EveryJackpotComesWhenPromisedAndTheRestAtTheirListedOdds)
{
    // With this many draws the standard deviation of a measured share is at most about 0.35
    // percentage points, so the tolerance of 1 used below seldom fails by chance.
    constexpr int draws = 20'000;
    WheelSession session;
    session.Load();
    for (const RawLuckySpinData& jackpot : WheelSession::GetPoolForSlot(jackpotSlot)) {
        ASSERT_EQ(Profile().GetRemainingSpinsForSlot4(), jackpot.minCountSpin);
        // Spins down to the last one before the jackpot is due: a promise of 30 takes 29 rounds.
        // Each won cell is renewed as in play, so the odds are then measured on a wheel whose
        // prizes have moved on.
        while (Profile().GetRemainingSpinsForSlot4() > 1) {
            session.Renew(session.RollWeightedItem());
            Profile().IncrementSpinCount();
        }
        std::array<int, wheelSlotCount> wins{};
        for (int i = 0; i < draws; ++i)
            ++wins.at(session.RollWeightedItem());
        // With one spin remaining the jackpot still can't be drawn. After the next increment it is
        // the only possible result.
        EXPECT_EQ(wins[0], 0);
        for (int cell = 1; cell < wheelSlotCount; ++cell)
            EXPECT_NEAR(100.0 * wins[cell] / draws, session.Items()[cell].percentGet, 1) << cell;

        Profile().IncrementSpinCount();
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(session.RollWeightedItem(), 0);
        // Moves the jackpot cell on to the next of its pool, whose own spin count the next round
        // of the loop expects to find.
        session.Renew(0);
    }
}

TEST_F(WheelRulesTest, AWonPrizeGivesWayToTheNextOfItsPoolAndABrokenSessionIsReplaced)
{
    WheelSession session;
    session.Load();
    session.Renew(1);
    const std::vector<int> expected{0, 4, 6, 9, 12, 15, 18, 21};
    EXPECT_EQ(Profile().GetCurrentLuckySpinSessionIndices(), expected);

    // A negative stored number must not disturb the rebuilding of a session: the same list is
    // expected in each case below.
    Prefs::SetInt("l_s_s_i_3", -7);
    // In turn: too few cells, an index beyond the table, a negative index, and one index repeated
    // across cells. The replacement still has 4 in cell 1, so the earlier renewal isn't lost with
    // the broken session.
    const std::vector<int> broken[] = {
        {0, 4, 6}, {0, 4, 6, 9, 12, 15, 18, 999}, {-1, 4, 6, 9, 12, 15, 18, 21}, {0, 0, 0, 0, 0, 0, 0, 0}};
    for (const std::vector<int>& stored : broken) {
        Profile().SaveLuckySpinSession(stored);
        session.Load();
        EXPECT_EQ(Profile().GetCurrentLuckySpinSessionIndices(), expected);
    }
}

TEST_F(WheelRulesTest, Wording)
{
    // 1:59:59 is cut to hours and minutes, not rounded up to 2h. Hours aren't turned into days,
    // and below one hour the text changes to minutes and seconds.
    EXPECT_EQ(UILuckyPanel::FormatTime(2h - 1s), "Free in :1h 59m");
    EXPECT_EQ(UILuckyPanel::FormatTime(49h), "Free in :49h 0m");
    EXPECT_EQ(UILuckyPanel::FormatTime(1h - 1s), "59m 59s");
    EXPECT_EQ(ItemLuckyInfo::GetFormattedName({{.GiftType = GiftType::Diamond}}), "<color=#FF69B5FF>Gem</color>");
    EXPECT_EQ(ItemLuckyInfo::GetFormattedName({{.GiftType = GiftType::Hat}}), "<color=#FFFFFFFF>Hat</color>");
    EXPECT_EQ(ItemLuckyInfo::GetReadableName({{.GiftType = GiftType::Gold}}), "Gold");
    EXPECT_EQ(prizes::OddsText(12.5f), "12.5%");
}

class WheelTest : public GameTest {
protected:
    void WalkUp(int gems)
    {
        Profile().Gem = gems;
        Play("start\n teleport LuckyWheel\n expect visible spin1Btn\n expect hidden GameplayPanel");
    }

    // Finds the cell whose centre is nearest the pointer in world space, so the test judges the
    // stop by what a player would see and not by the index that was drawn.
    static const ItemOnSpin& CellAtPointer()
    {
        const UILuckyPanel& wheel = *UI().uILuckyPanel;
        return **std::ranges::min_element(wheel.itemOnSpin, {}, [&](const ItemOnSpin* cell) {
            return glm::distance(cell->Object().Position(), wheel.pointer->Object().Position());
        });
    }
};

TEST_F(WheelTest, ThePointerStopsOnWhatIsPaid)
{
    WalkUp(200);
    // The first spin is free and the next two cost 100 gems each, which uses up the 200 given
    // above.
    for (const int price : {0, 100, 100}) {
        // The prize may be gold or gems, so the two are added together and the check needn't know
        // which was won.
        const int before = Profile().Gold + Profile().Gem;
        Play("tap spin1Btn\n expect visible toastObj");
        const std::string won = CellAtPointer().qualityTxt->Text();
        // The label has one character in front of the number, which must go before stoi can read
        // it.
        const int amount = std::stoi(won.substr(1));
        Play(fmt::format("expect text You got {}", amount));
        const SceneObject& toast = *UI().uILuckyPanel->toastObj;
        EXPECT_FALSE(
            driver->RunUntil([&] { return toast.IsActive() && CellAtPointer().qualityTxt->Text() != won; }, 1.5))
            << "the cell is refilled only after its toast";
        Play("wait 1");
        EXPECT_EQ(Profile().Gold + Profile().Gem, before - price + amount);
    }
    // One gem short of the 900 that ten spins cost, so the tap must spend nothing and the count
    // stays at the 3 spins made above. Moving the clock on by 7200 seconds, two hours, brings the
    // free spin back.
    Profile().Gem = 899;
    Play("tap spin10Btn\n expect text Free in :1h 59m\n expect text 3/30\n clock 7200\n expect visible freeTxt");
    EXPECT_EQ(Profile().Gem, 899);
    Play("tap itemInfoBtn\n expect text after 30 spins\n dismiss");
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(WheelTest, AJackpotEndsARunThatGoesOnAfterThePlayerHasLeft)
{
    // With 28 of 30 spins already counted, the jackpot falls due early in a run of ten. The run
    // stops there, and the count starts again at 0 of 40 for the next jackpot.
    for (int i = 0; i < 28; ++i)
        Profile().IncrementSpinCount();
    WalkUp(900);
    Play("tap spin10Btn\n teleport SpawnPoint\n expect hidden spin1Btn\n expect visible GameplayPanel\n wait 15");
    EXPECT_FALSE(UI().uILuckyPanel->IsSpinning());
    EXPECT_EQ(Profile().rodType, FishingRodType::Rod_Cursed);
    // A paid run of ten leaves the free spin unused.
    EXPECT_TRUE(Profile().CanFreeSpin());
    Play("teleport LuckyWheel\n expect text 0/40\n expect text White Dragon");
}

TEST_F(WheelTest, LeavingTheGamePlaysOutTheRun)
{
    WalkUp(1800);
    // The run goes on after the focus comes back, and what a game that ends owes is played out at the next start.
    Play("tap spin10Btn\n expect visible toastObj\n focus off\n focus on\n wait 40\n expect text 10/30");
    const int gold = Profile().Gold;
    Play("tap spin10Btn\n wait 1");
    Relaunch();
    Play("wait 3"); // for the gold that it won to fly in
    EXPECT_EQ(Profile().LuckySpinCount(), 20);
    EXPECT_GT(Profile().Gold, gold);
    int renewals = 0;
    // Each prize won renews its slot once, so the renewals added over the slots must equal the 20
    // spins. A prize lost or paid twice at the relaunch would show here.
    for (int slot = 1; slot <= wheelSlotCount; ++slot)
        renewals += Profile().GetSavedSlotIndex(slot);
    EXPECT_EQ(renewals, 20);
}

} // namespace
} // namespace Reelmoor
