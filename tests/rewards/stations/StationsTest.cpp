/*
 * Moves the player into reward stations and onto the gift rod, and checks what the ads there
 * unlock, equip and pay. StepInto covers a visit to a station with a given ad outcome, while other
 * tests tap the popup or raise shop and reward events directly. Results are read from the profile
 * and from which stations are still visible, partly after a relaunch.
 */
#include "core/events/EventManager.h"
#include "data/events/RewardEvents.h"
#include "data/events/ShopEvents.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "rewards/stations/RodRewardController.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class Stations : public GameTest {
protected:
    void StepInto(const std::string& station, const std::string& ad)
    {
        // Going back to the spawn point first makes each call a fresh entry, even when the player
        // already stands in the station.
        Play("teleport SpawnPoint\nteleport " + station + "\nad " + ad + "\nwait 0.5");
    }
};

TEST_F(Stations, TheirAdsUnlockARodABoatAndAnOutfitForGood)
{
    Play("start");
    StepInto("Station_BBQRod", "skip");
    EXPECT_EQ(Profile().GetRodVideoWatchedCount(FishingRodType::BBQRod), 0);
    for (const char* station : {"Station_BBQRod", "Station_Jetski", "Station_Kitty"}) {
        // Two watched ads complete an unlock. The ad skipped above counted for nothing, so the rod
        // needs both of these too.
        for (int ad = 0; ad < 2; ++ad) {
            StepInto(station, "watch");
            Play("dismiss");
        }
    }
    EXPECT_TRUE(PlayerIsFree());
    Relaunch();
    Play("expect hidden Station_BBQRod\nexpect hidden Station_Jetski\nexpect hidden Station_Kitty");
    EXPECT_TRUE(Profile().GetRodUnlock(FishingRodType::BBQRod));
    EXPECT_EQ(Profile().GetRodVideoWatchedCount(FishingRodType::BBQRod), 2);
    // The popup was dismissed, not claimed, so the rod is unlocked but not equipped, unlike the
    // boat and the outfit.
    EXPECT_EQ(Profile().rodType, FishingRodType::Rod_Normal);
    EXPECT_EQ(Profile().boatType, BoatType::Jetski);
    EXPECT_EQ(Profile().characterType, CharacterType::Kitty);
    EXPECT_EQ(Profile().CupPoint,
              RowOf(FishingRodType::BBQRod).Cup + RowOf(BoatType::Jetski).Cup + RowOf(CharacterType::Kitty).Cup);
}

TEST_F(Stations, ThePopupsLastAdEquipsTheRodHidesItsStationAndPaysItsCupsOnce)
{
    Play("start");
    StepInto("Station_BBQRod", "watch");
    Play("expect text 50%\nexpect text Unlock (1/2)\ntap OnClickWatchAd\nad skip\ntap OnClickWatchAd\nad watch");
    Play("expect text You have just unlocked a new item!\nexpect hidden Station_BBQRod\ntap UpgradeBasePanel/claim");
    Play("wait 3\nexpect hidden UIShopPanel");
    EXPECT_EQ(Profile().rodType, FishingRodType::BBQRod);
    EXPECT_EQ(Profile().CupPoint, RowOf(FishingRodType::BBQRod).Cup);

    // One of eight is 12.5%, shown without its fraction as 12%, and 8 - 1 leaves 7 videos.
    Raise(FinishWatchingAd{.Watched = 1, .Total = 8});
    Play("expect text 12%\nexpect text Watch 7 more videos");
}

TEST_F(Stations, OneOnASleepingIslandHearsOfAPurchase)
{
    Play("start\nteleport CoconutIslePier\nexpect visible Station_Sharky\nteleport HomePortPier\nwait 1");
    // Raised while the player is at the other pier and the station's island sleeps, so the station
    // can't be relying on being active to receive it.
    Raise(BoatPurchasedEvent{.PurchasedBoatType = BoatType::Sharky});
    // Seeing the Jelly station first proves that the island is awake again. Otherwise a hidden
    // Sharky station would prove nothing.
    Play("teleport CoconutIslePier\nexpect visible Station_Rod_Jelly\nexpect hidden Station_Sharky");
}

TEST_F(Stations, TheGiftRodKeepsItsArcAndIsGivenOnce)
{
    Play("start\nexpect hidden GiftRod");
    Controller().ActivateGiftRod();
    const SceneObject* gift = &Controller().giftRodController->Object();
    EXPECT_EQ(Controller().scrollingArrow->target.Get(), gift);
    // One stay of 0.4 seconds is too short to earn the rod. The second succeeds only because the
    // progress of the first is kept while the player is away.
    Play("teleport GiftRod\nwait 0.4\nteleport SpawnPoint\nwait 1");
    EXPECT_FALSE(Profile().HasRecievdRod);
    Play("teleport GiftRod\nwait 0.4");
    EXPECT_EQ(Profile().rodType, Tables().gameConfig.giftRod);
    EXPECT_NE(Controller().scrollingArrow->target.Get(), gift);
    Play("expect text You have unlocked a new item!\nexpect hidden UpgradeBasePanel/progressBar\ndismiss");
    Play("expect visible RateUsPanel");

    Relaunch();
    Controller().ActivateGiftRod();
    // Activation after the gift was given must leave it hidden, which rests on the stored flag and
    // not on anything in memory.
    Play("expect pref GiftRodEpicGiven 1\nexpect hidden GiftRod");
}

} // namespace
} // namespace Reelmoor
