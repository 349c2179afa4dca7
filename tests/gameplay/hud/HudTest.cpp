/*
 * Drives the heads-up display through the running game and checks counters, the rank label,
 * notices, reward fly-ins, the chest arrow, automatic fishing and screen layering. Most tests
 * start the game by script, change the profile or raise an event, let game time pass and then read
 * the panels back. Time matters throughout, since labels and payments follow the profile or the
 * animation with a delay. The last test needs no game and calls the arrow's placement function
 * directly.
 */
#include "core/events/EventManager.h"
#include "data/events/GameplayEvents.h"
#include "data/events/RewardEvents.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/fishing/FishNotification.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/ChestArrow.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/MoneyPanel.h"
#include "gameplay/hud/NotEnoughMoney.h"
#include "gameplay/hud/ParticleImageController.h"
#include "playtest/Names.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using Hud = GameTest;

TEST_F(Hud, TheCountersFollowTheProfileWhileItIsHidden)
{
    // Set before the start, so that the game comes up with 120 slots.
    Prefs::SetInt("inventory_slot_count", 120);
    Play("start");
    GameplayPanel& hud = *UI().gameplayPanel;
    hud.Hide();
    Play("wait 0.5");
    // 119 crabs leave one slot free and the text white; the 120th fills the inventory and turns it
    // red.
    for (int i = 0; i < 119; ++i)
        Profile().AddFishToInventory(FishType::Crab, FishRarity::Common);
    EXPECT_EQ(hud.txtValue->Tint(), colors::White);
    Profile().AddFishToInventory(FishType::Crab, FishRarity::Common);
    EXPECT_EQ(hud.txtValue->Tint(), colors::Red);
    Profile().ChangeGold(1500);
    Profile().ChangeGem(77);
    Profile().SetExp(7);
    Profile().Rank = 95;
    hud.Show();
    Play("expect text 120/120\nexpect text 1.5K\nexpect text 77\nexpect text 7/\nexpect text \"#95\"");
}

TEST_F(Hud, TheRankLabelWaitsAMomentAndCountsOverToTheNewRank)
{
    Profile().CupPoint = 280;
    Profile().Rank = 120;
    Play("start\nexpect text \"#120\"");
    const Label& rank = *UI().gameplayPanel->rank;
    // Skips the leading '#', so "#120" is read as 120.
    const auto shown = [&rank] { return std::stoi(rank.Text().substr(1)); };
    // 280 + 55 = 335 cups. The profile takes rank 90 at once, while the label is still to follow.
    Profile().AddCupPoint(55);
    EXPECT_EQ(Profile().Rank, 90);
    // Sampled at 0.25 s, 0.55 s and 0.85 s: still the old rank, then a number strictly between the
    // two, then the new one.
    driver->RunSeconds(0.25);
    EXPECT_EQ(shown(), 120);
    driver->RunSeconds(0.3);
    EXPECT_LT(shown(), 120);
    EXPECT_GT(shown(), 90);
    driver->RunSeconds(0.3);
    EXPECT_EQ(rank.Text(), "#90");
}

TEST_F(Hud, ComesBackOnlyWhenTheLastScreenInItsPlaceCloses)
{
    // Two screens are opened over the panel and only one is closed here, so the panel must stay
    // away until the other closes too.
    Play("start\ndismiss\ntap OnWardrobeClick\nteleport LuckyWheel\ntap ShopPanel/Close\nwait 0.5");
    EXPECT_FALSE(UI().gameplayPanel->IsVisible());
    Play("tap UILuckyPanel/closeBtn");
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(Hud, NotEnoughMoneyShowsWithoutItAndIsNotRestarted)
{
    Play("start");
    UI().gameplayPanel->Hide();
    const SceneObject& notice = playtest::Named("txtNotMoney");
    FlashNotEnoughMoney();
    Play("wait 1.2");
    EXPECT_TRUE(canvas::IsVisible(notice));
    // The notice is still up 1.2 s into its run, so a restart here would keep it visible past the
    // 1 s wait below.
    FlashNotEnoughMoney();
    Play("wait 1");
    EXPECT_FALSE(notice.IsActive());
}

TEST_F(Hud, EveryFlyInPaysOnceWhetherItOverlapsOrIsCutShort)
{
    Play("start");
    const auto fly = FlyGold;
    // The amounts 1, 10, 100 and 1000 each own a digit of the total, so 1111 shows that none was
    // lost or paid twice.
    fly(1);
    FlyIns().PlayDollaAttraction();
    Play("wait 1.1");
    EXPECT_EQ(Profile().Gold, 0);
    // Starts 1.1 s after the first fly-in, before that one has paid. Half a second later only the
    // first has arrived, and another second brings the total to 11.
    fly(10);
    Play("wait 0.5");
    EXPECT_EQ(Profile().Gold, 1);
    Play("wait 1");
    EXPECT_EQ(Profile().Gold, 11);

    fly(100);
    // Losing focus in mid-flight must neither drop the 100 nor pay it again.
    Play("focus off\nfocus on\nwait 2");
    // Paid by the next start.
    fly(1000);
    Relaunch();
    EXPECT_EQ(Profile().Gold, 1111);
}

TEST_F(Hud, TheChestArrowFollowsTheChestUntilItIsOpened)
{
    Play("start");
    SceneObject& chest = SceneObject::Create("Chest");
    const auto arrowXWithChestAt = [&](float side) {
        // Ten units ahead of the player and offset sideways in the player's own space, so the
        // result does not depend on which way the player faces.
        chest.SetPosition(ThePlayer().Object().TransformPoint({side, 0, 10}));
        Play("wait 0.1\nexpect visible chestArrow");
        return playtest::Named("chestArrow").Position().x;
    };
    Raise(ChestSpawnedEvent{.ChestTransform = chest});
    // Stored before the second call, because the helper moves the same chest.
    const float left = arrowXWithChestAt(-3);
    EXPECT_LT(left, arrowXWithChestAt(3));
    Raise(ChestOpenedEvent{});
    Play("expect hidden chestArrow");
}

TEST_F(Hud, AutomaticFishingNeedsTheRodAndEndsWithAStepOrAnotherSlot)
{
    Play("pref TUTORIAL_COMPLETE_2 1\nstart\nteleport HomePortPier\nexpect visible goTextHold");
    // The panel and the player each keep their own answer, and the two must agree.
    const auto expectAuto = [](bool isOn) {
        EXPECT_EQ(UI().gameplayPanel->IsAutoFishing(), isOn);
        EXPECT_EQ(ThePlayer().playerFishing->IsAutoFishing(), isOn);
    };
    // With the boat slot chosen, the tap must not start anything.
    Play("tap BoatSlot\ntap OnAutoFishingClick");
    expectAuto(false);
    Play("tap RodSlot\ntap OnAutoFishingClick\nexpect hidden goTextHold\nexpect text Stop");
    expectAuto(true);
    // Changes slot 2.5 s into the fishing, then leaves 3 s in which a leftover cast would show.
    Play("wait 2.5\ntap BoatSlot\nwait 3");
    expectAuto(false);
    EXPECT_FALSE(ThePlayer().playerFishing->IsBring());
    Play("expect hidden ThrowBait\ntap RodSlot\ntap OnAutoFishingClick");
    // Has to stay ahead of the last check: nothing else stands between the tap on automatic
    // fishing and the expectation that it is off.
    EXPECT_TRUE(PlayerIsFree());
    expectAuto(false);
}

TEST_F(Hud, FlyInsAndToastsStayOffTheLeaderboardAndTheMoneyStaysOverTheCatchToast)
{
    Play("start\ndismiss\ntap ShowLeaderBoard\nwait 1");
    const int gems = Profile().Gem;
    const SceneObject& flyIn = playtest::Named("GemFlyIn");
    FlyGems(7);
    Play("wait 0.3");
    // The particles play on while hidden, and the gems are still paid, as the sum below shows.
    EXPECT_TRUE(flyIn.Get<ParticleImage>().IsPlaying());
    EXPECT_FALSE(canvas::IsVisible(flyIn)) << "it would cross the board towards a counter that is put away";
    Play("wait 2");
    EXPECT_EQ(Profile().Gem, gems + 7);
    const SceneObject& toast = UI().fishNotification->Object();
    UI().fishNotification->NotifyInventoryFull();
    Play("wait 0.5");
    EXPECT_TRUE(UI().fishNotification->IsVisible());
    EXPECT_FALSE(canvas::IsVisible(toast)) << "it would cover the board's rows";
    // The toast raised while the board was open is still running, so it appears once the board is
    // gone.
    Play("tap LeaderBoardPanel/Close\nwait 0.6");
    EXPECT_TRUE(canvas::IsVisible(toast));
    FlyGems(3);
    Play("wait 0.3");
    EXPECT_TRUE(canvas::IsVisible(flyIn));

    // The toast slides down across the counters on its way in.
    UI().fishNotification->NotifyInventoryFull();
    Play("expect visible FishNotification/Toast");
    // A lower sort order draws first, which puts the toast beneath the money.
    EXPECT_LT(UI().fishNotification->UiElement().SortOrder(), UI().moneyPanel->UiElement().SortOrder());
}

TEST(ChestArrow, StaysInsideItsBoundaryAndPointsOutwards)
{
    // The bounds 100..900 by 100..500 shrink by the margin of 50 to 150..850 by 150..450. A target
    // inside keeps its place at 0 degrees. (2000, 700) overshoots by 1150 sideways and 250 upwards
    // and points to 0; (950, -900) overshoots by 100 and 1050 and points to 270. A negative depth
    // mirrors x in the width, 1000 - 300 = 700, and puts the arrow on the bottom edge.
    const struct {
        Vec3 target;
        Vec2 position;
        float degrees;
    } cases[] = {
        {{300, 200, 5}, {300, 200}, 0},   {{2000, 700, 5}, {850, 450}, 0},   {{-500, 300, 5}, {150, 300}, 180},
        {{400, 2000, 5}, {400, 450}, 90}, {{950, -900, 5}, {850, 150}, 270}, {{300, 400, -5}, {700, 150}, 270},
    };
    for (const auto& row : cases) {
        const ArrowPlacement placed = PlaceArrow(row.target, {{100, 100}, {900, 500}}, 1000, 50);
        EXPECT_EQ(placed.position, row.position);
        EXPECT_EQ(placed.degrees, row.degrees);
    }
}

} // namespace
} // namespace Reelmoor
