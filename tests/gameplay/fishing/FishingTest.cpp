/*
 * Plays the player's fishing from the press of the cast button to the reward, along with the ways
 * in which a turn can be broken off. The fixture skips the tutorial and stands on the home pier;
 * Stock decides what can bite, Cast throws the line and Hook waits for the fight. Later tests
 * cover the popups for new species, claims that survive a restart, automatic fishing and carrying
 * fish. Most of them change the live fish table or profile first and then compare the profile with
 * the species' row.
 */
#include "data/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/fishing/Bait.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/FishNotification.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/fishing/NewFishPanel.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/fishing/StrengthBar.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/PlayerAnimator.h"
#include "progression/quests/ChainQuestManager.h"
#include "scenes/Game.h"
#include "support/GameTest.h"

#include <fstream>

namespace Reelmoor {
namespace {

class FishingTest : public GameTest {
protected:
    FishingTest()
    {
        Profile().tutorialProfile.isTutorialComplete = true;
        Play("start\ndismiss\nteleport HomePortPier\nwait 0.5");
    }

    static PlayerFishing& Fishing() { return *ThePlayer().playerFishing; }
    static StrengthBar& Bar() { return *UI().gameplayPanel->strengthBar; }
    // The running game's own table for the current island, so a change here affects the next bite
    // and belongs to this run of the game.
    static auto& HomeWaters() { return GameManager::Instance()->fishConfig._fishMapData.at(Controller().Map).fishData; }
    static std::size_t FishInSight() { return Scene::Current().FindAll<Fish>(SceneObject::Search::ActiveOnly).size(); }

    // From here on nothing else bites.
    static void Stock(FishType type)
    {
        // Luck far out of reach rules a fish out. Stocking Default leaves none within reach, which
        // is how a cast without a bite is arranged.
        for (auto& [id, fish] : HomeWaters())
            fish.Luck_Require = fish.type == type ? 0 : 1000;
    }

    void Cast() { Play("press GameplayPanel/ThrowBait\nwait 1\nrelease"); }

    void Hook()
    {
        Cast();
        // The bite comes about 3 s after the throw, so 4 s is enough. A failure here returns from
        // Hook and the calling test carries on.
        ASSERT_TRUE(driver->RunUntil([] { return Fishing().IsReeling(); }, 4));
    }
};

// Neither a rewarded ad nor the interstitial that stands in for one can be shown.
TEST_F(FishingTest, ATripledClaimThatFindsNoAdLeavesThePlainOne)
{
    const TempFolder folder;
    std::ofstream(folder.Path() / "services.json")
        << R"({"local": {"ads": {"withoutFill": ["Rewarded", "Interstitial"]}}})";
    Restart();
    StartGame({.servicesFile = folder.Path() / "services.json"});
    // The driver is bound to one runtime, so the new game needs a new one, and the walk to the
    // pier has to be played again.
    driver.emplace(*runtime, 1, std::cout);
    Play("start\ndismiss\nteleport HomePortPier\nwait 0.5");
    Stock(FishType::Crab);
    const int gems = Profile().Gem;
    Play("fish 1\nexpect visible NewFishPanel\ntap NewFishPanel/WatchVideo\nwait 1\nexpect visible NewFishPanel\n"
         "tap NewFishPanel/Claim\nwait 3");
    // The failed ad keeps the popup open and the plain claim then pays once, not three times and
    // not nothing.
    EXPECT_EQ(Profile().Gem, gems + RowOf(FishType::Crab).Gem);
}

TEST_F(FishingTest, ATripledClaimWhoseAdIsClosedEarlyLeavesBothClaims)
{
    Stock(FishType::Crab);
    const int gems = RowOf(FishType::Crab).Gem;
    Play("fish 1\nexpect visible NewFishPanel\ntap NewFishPanel/WatchVideo\nad skip\nexpect visible NewFishPanel");
    // The profile starts without gems, so zero shows that a skipped ad paid nothing at all.
    EXPECT_EQ(Profile().Gem, 0);
    Play("tap NewFishPanel/WatchVideo\nad watch\nexpect hidden NewFishPanel\nwait 3");
    EXPECT_EQ(Profile().Gem, NewFishPanel::AdMultiplier * gems);
    // The record of an unpaid claim must go with the payment, or the next start would offer it
    // again.
    EXPECT_FALSE(Prefs::HasKey("owed_new_fish"));
}

TEST_F(FishingTest, ACatchPaysOnceAndItsSpeciesOnlyTheFirstTime)
{
    Stock(FishType::Crab);
    const auto crab = RowOf(FishType::Crab);
    // The second catch is of a known species, so no popup may follow it; that is why the gems
    // below are counted once while experience and cups are doubled.
    Play("fish 1\nexpect text You just caught\nexpect visible NewFishPanel\ntap NewFishPanel/Claim\nfish 1\nwait 7");
    EXPECT_FALSE(UI().newFishPanel->IsVisible());
    EXPECT_EQ(FishInSight(), 0u);

    Relaunch();
    EXPECT_EQ(Profile().GetFishQuantity(FishType::Crab), 2);
    EXPECT_EQ(Profile().Gem, crab.Gem);
    EXPECT_EQ(Profile().Exp, 2 * crab.exp);
    EXPECT_EQ(Profile().CupPoint, 2 * crab.cup);
    EXPECT_GE(Profile().GetBestCaughtWeight(FishType::Crab), crab.minWeight);
}

// What a kill would leave: the store as the catch's frames committed it, with no quit to save the rest.
TEST_F(FishingTest, ACatchCommitsItsExperienceAndItsCountTowardsTheQuest)
{
    Stock(FishType::Crab);
    // The quest is set in the profile and then loaded again, as the manager already holds the one
    // from the start of play.
    Profile().LevelChainQuest = 1;
    Controller().chainQuestManager->InitializeInitialQuestState();
    ASSERT_EQ(Controller().chainQuestManager->currentQuest->ChainQuestType, ChainQuestType::CatchAnyFish);
    Play("fish 1\nwait 1");
    // Read from the store and not from the profile, which would show the values whether or not
    // they had been written.
    EXPECT_EQ(Prefs::GetInt("exp"), RowOf(FishType::Crab).exp);
    EXPECT_EQ(Prefs::GetInt("currentProgressChainQuest"), 1);
}

TEST_F(FishingTest, AShortCastFromEveryPierLandsOnWater)
{
    for (const std::string pier : {"HomePortPier", "SnowPeakPier", "VolcanoIslandPier", "CoconutIslePier"}) {
        // A short hold gives a weak throw, the case most likely to drop the bait on the planks.
        Play("teleport " + pier + "\nwait 0.5\npress GameplayPanel/ThrowBait\nwait 0.3\nrelease\nwait 2");
        // The bait's effect serves as the sign that it has reached water.
        EXPECT_TRUE(Fishing().FishingRod()->Bait()._FxBait->IsActiveInHierarchy()) << pier;
        Play("key B");
    }
}

TEST_F(FishingTest, TheSweepTurnsAtTheTopAndATapRepeatsTheLastCast)
{
    // No cast has been made yet, so a tap has no strength to repeat and must do nothing.
    Play("tap GameplayPanel/ThrowBait");
    EXPECT_FALSE(Fishing().IsFishing());
    // The hold lasts past the top of the sweep, so the luck is read on its way back down.
    Play("press GameplayPanel/ThrowBait\nwait 1.64\nrelease");
    const float luck = Fishing().luckForce;
    EXPECT_NEAR(luck, 5, 0.5f);
    Play("key B\ntap GameplayPanel/ThrowBait");
    EXPECT_TRUE(Fishing().IsFishing());
    // Exact equality is meant: the tap reuses the stored number and does not sweep again.
    EXPECT_EQ(Fishing().luckForce, luck);
}

TEST_F(FishingTest, HoweverATurnEndsThePlayerCanMoveAndCastAgain)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cancelled in the swing", [this] { Cast(), Play("key B"); }},
        {"cancelled in the fight", [this] { Hook(), Play("key B"); }},
        {"going home", [this] { Cast(), Play("wait 1\ntap GoToHouse"); }},
        {"another rod", [this] { Hook(), Controller().EquipRod(FishingRodType::Gold); }},
        {"another rod from the bag", [this] { Cast(), Fishing().ForceCancelFishingWhenChangeRod(); }},
        {"no fish", [this] { Stock(FishType::Default), Cast(), Play("wait 3.5"); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        end();
        Play("wait 1");
        EXPECT_TRUE(Fishing().IsCanCast());
        EXPECT_FALSE(Bar().Object().IsActive());
        EXPECT_EQ(ThePlayer().playerAnimator->animator->StateName("Rod"), "Hold");
        EXPECT_TRUE(PlayerIsFree());
        // Brings the player back to the water for the next case, since one ending leads home and
        // PlayerIsFree may move them.
        Play("teleport HomePortPier\nwait 0.5");
    }
    // Counted over all the endings together: none of them may hand back the same object twice.
    EXPECT_EQ(Logged("returned to its pool twice"), 0);
}

TEST_F(FishingTest, TheFishBitesThreeSecondsAfterTheThrowOnABarSizedByTheRodsRarity)
{
    Stock(FishType::Crab);
    int legends = 0;
    // Giving all the legends the same strength makes their mean 40 however many there are, so the
    // expected length is (40 - 1) * 6 = 234.
    for (auto& [id, fish] : HomeWaters())
        if (fish.rarity == FishRarity::Legend)
            fish.strength = 40, ++legends;
    ASSERT_GT(legends, 0);
    // An epic rod meets the legends' mean less its own 1; above a mythic rod there is nothing, and the bar is 100.
    for (const auto [rod, length] :
         {std::pair{FishingRodType::Shark, (40.f - 1) * 6}, {FishingRodType::KrakenRod, 100.f}}) {
        SCOPED_TRACE(EnumName(rod));
        Controller().EquipRod(rod);
        Play("wait 1");
        Cast();
        // Fetched after the change of rod, since each rod has its own bait.
        Bait& bait = Fishing().FishingRod()->Bait();
        ASSERT_TRUE(driver->RunUntil([&] { return bait.Object().IsActive(); }, 3));
        // The two runs bracket the bite between 2.9 s and 3.1 s after the bait appears.
        driver->RunSeconds(2.9);
        EXPECT_FALSE(Fishing().IsReeling());
        driver->RunSeconds(0.2);
        ASSERT_TRUE(Fishing().IsReeling());

        const float before = Bar().Progress();
        Bar().ReelingFish();
        // One tap adds strength / length to the progress, so dividing the strength by the gain
        // gives back the length, which is not read directly.
        EXPECT_NEAR(Profile().GetTotalStats().strength / (Bar().Progress() - before), length, 0.01f);
        Play("key B\nwait 1");
    }
}

TEST_F(FishingTest, TheFishPullsTwiceAsOftenAfterTheWarningAndWaitsForAPopup)
{
    Stock(FishType::Crab);
    // A fish of strength 1 takes 1/50 of the bar at each pull, so the lost progress times 50 is
    // the number of pulls.
    HomeWaters().at(int(FishType::Crab)).strength = 1;
    Hook();
    const auto wrigglesIn = [this](double seconds) {
        const float before = Bar().Progress();
        driver->RunSeconds(seconds);
        return std::lround((before - Bar().Progress()) * 50);
    };
    // Four pulls in 1.45 s fit one each 0.35 s. The next 1.4 s hold eight, one each 0.175 s.
    EXPECT_EQ(wrigglesIn(1.45), 4);
    EXPECT_EQ(wrigglesIn(1.4), 8);
    UI().newFishPanel->ShowPanel({}, HomeWaters().at(0));
    EXPECT_EQ(wrigglesIn(2), 0);
    // The bag replaces the popup without a frame of waiting asked for between them, so both kinds
    // of panel are tried on one fight.
    Play("dismiss\ntap OnInventoryClick");
    EXPECT_EQ(wrigglesIn(2), 0);
    EXPECT_TRUE(Fishing().IsReeling());
}

TEST_F(FishingTest, AMythicCatchGivesBackTheCameraTheHudAndAllThatItBorrowed)
{
    Stock(FishType::Sailfish);
    // Strong enough for the single tap below to land the fish.
    Profile().ChangeStrength(100);
    Hook();
    // The level-up earned by the catch has to wait until the mythic scene is over, so it must
    // still be hidden here.
    Play("tap TouchField\nwait 3\nexpect text MYTHIC\nexpect hidden UILevelUp\nwait 1");
    const FollowPlayer& rig = *FollowPlayer::Instance();
    // The camera follows the player again and stands near them, so both the target and the actual
    // view are checked.
    EXPECT_EQ(rig.CameraCollider()._target, ThePlayer().pointLookAt);
    EXPECT_LT(glm::distance(Camera::Current()->CurrentView().position, ThePlayer().Object().Position()), 12);
    EXPECT_EQ(FishInSight(), 0u);

    Play("expect text Sailfish!\ntap UILevelUp/GetLucky\nexpect visible NewFishPanel\ndismiss\nwait 6\ndismiss");
    Play("expect hidden mythic_burst\nexpect hidden mythic_splash");
    EXPECT_EQ(Logged("returned to its pool twice"), 0);
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(FishingTest, NewSpeciesThatComeTogetherAreEachPaidFor)
{
    // Copies of the two rows, kept for the sums at the end.
    const FishInformation crab = HomeWaters().at(int(FishType::Crab)),
                          octopus = HomeWaters().at(int(FishType::Octopus));
    UI().newFishPanel->ShowPanel({}, crab);
    // The first popup is still open, so the second species has to wait its turn and not replace
    // it.
    UI().newFishPanel->ShowPanel({}, octopus);
    Play("tap NewFishPanel/Claim\nexpect text Octopus\ntap NewFishPanel/WatchVideo\nad watch\nwait 3");
    // The crab is claimed plainly and the octopus after an ad, so each claim must keep its own
    // multiplier.
    EXPECT_EQ(Profile().Gem, crab.gem + 3 * octopus.gem);
    EXPECT_FALSE(UI().newFishPanel->IsVisible());
}

TEST_F(FishingTest, AClaimNotYetMadeIsOfferedAgainAfterAKillAndPaysOnce)
{
    Stock(FishType::Crab);
    const int gems = RowOf(FishType::Crab).Gem;
    Play("fish 1\nexpect visible NewFishPanel");
    // Killed with the popup open: only what was committed comes back.
    Restart();
    Launch();
    Play("start\nexpect visible NewFishPanel\nexpect text Crab\ntap NewFishPanel/WatchVideo\nad watch\nwait 3");
    EXPECT_EQ(Profile().Gem, NewFishPanel::AdMultiplier * gems);
    // A second start after the payment shows that the claim was struck from the store as well as
    // paid.
    Relaunch();
    Play("wait 3\nexpect hidden NewFishPanel");
    EXPECT_EQ(Profile().Gem, NewFishPanel::AdMultiplier * gems);
}

TEST_F(FishingTest, AnOwedClaimThatCannotBeTrueCostsOnlyItself)
{
    const auto crab = FishType::Crab, octopus = FishType::Octopus;
    const struct {
        PrefValue stored;
        int dropped;
        bool offered;
    } cases[] = {
        {fmt::format("{},x1,-{},{},99999999999,{}", int(crab), int(crab), int(crab), int(octopus)), 5, true},
        {std::int64_t(crab), 1, false},
        {",", 2, false},
    };
    for (const auto& [stored, dropped, offered] : cases) {
        SCOPED_TRACE(std::visit([](const auto& value) { return fmt::format("{}", value); }, stored));
        Profile().SetUnlockFish(crab);
        Profile().Save();
        Prefs::Set("owed_new_fish", stored);
        Prefs::CommitNow();
        const int gems = Profile().Gem;
        // Earlier cases have left warnings in the log, so the difference is what counts.
        const int warned = Logged("new species claim");
        Relaunch();
        EXPECT_EQ(Logged("new species claim") - warned, dropped);
        if (offered)
            Play("expect visible NewFishPanel\nexpect text Crab\ntap NewFishPanel/Claim\nwait 3");
        Play("expect hidden NewFishPanel");
        EXPECT_EQ(Profile().Gem, gems + (offered ? RowOf(crab).Gem : 0));
        EXPECT_FALSE(Prefs::HasKey("owed_new_fish"));
    }
}

TEST_F(FishingTest, AutomaticFishingGoesOnUntilTheStickIsPushed)
{
    Stock(FishType::Crab);
    // A species already known brings up no popup, which would otherwise hold up the automatic
    // turns.
    Profile().SetUnlockFish(FishType::Crab);
    Play("tap OnAutoFishingClick");
    EXPECT_TRUE(driver->RunUntil([] { return Profile().GetFishCount() == 2; }, 18));
    Play("wait 4");
    ASSERT_TRUE(Fishing().IsFishing());
    // Being free to move is tested while a turn is under way, and it is this step that ends the
    // automatic fishing; the next line relies on that order.
    EXPECT_TRUE(PlayerIsFree());
    EXPECT_FALSE(Fishing().IsAutoFishing());
    Play("wait 6\nexpect visible GameplayPanel/ThrowBait");
    EXPECT_EQ(Profile().GetFishCount(), 2);
}

TEST_F(FishingTest, TheCastButtonStaysAwayWhileAutomaticFishingCastsLandsAndMisses)
{
    Stock(FishType::Crab);
    Profile().SetUnlockFish(FishType::Crab);
    Play("tap OnAutoFishingClick");
    bool castShown = false, missed = false;
    ASSERT_TRUE(driver->RunUntil(
        [&] {
            // Looked at whenever the condition is tried, so a brief appearance of the button is
            // caught as well.
            castShown |= UI().gameplayPanel->ThrowBait->IsActive();
            // The fight must have opened before its numbers are replaced, and it is done once, so
            // that the turns after the miss can succeed.
            if (!missed && Bar().IsCanPress()) {
                missed = true;
                Bar().SetInfo(100, 100, 0); // a fish that no tapping holds
            }
            return missed && Profile().GetFishCount() == 2;
        },
        40));
    EXPECT_FALSE(castShown);
    // Once automatic fishing is off the button returns, which shows that the check above could
    // have seen it.
    Play("tap OnAutoFishingClick\nexpect visible GameplayPanel/ThrowBait");
}

TEST_F(FishingTest, TheHoldHintGoesOnceTheButtonIsHeld)
{
    const SceneObject& hint = *UI().gameplayPanel->goTextHold;
    Play("expect visible goTextHold\npress GameplayPanel/ThrowBait\nwait 0.3");
    // Here the timeout is the success: the hint has to stay hidden for the full 1.5 s.
    EXPECT_FALSE(driver->RunUntil([&] { return hint.IsActive(); }, 1.5)) << "through the whole sweep";
    Play("release");
    EXPECT_TRUE(driver->RunUntil([] { return Fishing().IsReeling(); }, 5));
}

TEST_F(FishingTest, OneFishIsCarriedAtATimeAndTheRodComesBack)
{
    Profile().AddFishToInventory(FishType::Crab, FishRarity::Common);
    Profile().AddFishToInventory(FishType::Octopus, FishRarity::Rare);
    // The game is started again so that the fish slots are filled from the saved inventory.
    Relaunch();
    Play("dismiss\ntap FishSlot1\ntap FishSlot2\nwait 0.1");
    // Two slots were tapped in quick succession, yet a single fish may be in hand, with the rod
    // put away.
    EXPECT_EQ(FishInSight(), 1u);
    EXPECT_EQ(ThePlayer()._fishCalf->Information().type, FishType::Crab);
    EXPECT_FALSE(Fishing().IsBring());
    Play("tap RodSlot");
    EXPECT_EQ(FishInSight(), 0u);
    EXPECT_TRUE(Fishing().IsCanCast());
}

} // namespace
} // namespace Reelmoor
