/*
 * Buys rods and boats from their traders with gold, gems and ads, and checks the price, the
 * unlock, the equipping and the cups. An item is in use at once, while its cups arrive later or at
 * the next start. Tests put the money in the profile, then walk up to a trader through the helpers
 * below.
 */
#include "core/events/EventManager.h"
#include "data/events/RewardEvents.h"
#include "support/ShopTest.h"

namespace Reelmoor {
namespace {

class GearShopTest : public ShopTest {
protected:
    void OpenRodShop() { Play("teleport RodTrader\nexpect visible ShowShopPanel\ntap ShowShopPanel"); }
    void OpenBoatShop() { Play("teleport BoatDealer\nexpect visible ShowShipPanel\ntap ShowShipPanel"); }
};

TEST_F(GearShopTest, ARodCostsExactlyItsPriceOnceAndItsCupsLandLater)
{
    const RawFishingRodInfo& rod = RowOf(FishingRodType::Silver);
    Profile().Gold = rod.Gold - 1;
    Start();
    OpenRodShop();
    Play("tap UIShopPanel/SilverCard/BuyOrEquip\nexpect visible txtNotMoney");
    EXPECT_EQ(Profile().Gold, rod.Gold - 1);
    EXPECT_FALSE(Profile().GetRodUnlock(FishingRodType::Silver));

    // Money for two, so the second of two quick taps could afford to pay again. What is left must
    // be the price of one.
    Profile().Gold = 2 * rod.Gold;
    // The spot is worked out once, so the second tap lands there whatever the button has become
    // after the first.
    const Vec2 button = driver->Aim("UIShopPanel/SilverCard/BuyOrEquip");
    driver->Tap(button);
    driver->Tap(button);
    EXPECT_EQ(Profile().Gold, rod.Gold);
    EXPECT_EQ(Profile().rodType, FishingRodType::Silver);
    EXPECT_EQ(Profile().CupPoint, 0);
    Play("wait 4");
    EXPECT_EQ(Profile().CupPoint, rod.Cup);

    Relaunch();
    Play("dismiss\ntap OnShopClick\nexpect visible UIShopPanel/SilverCard/SelectingBg\n"
         "expect hidden UIShopPanel/Rod_CosmicCard");
}

TEST_F(GearShopTest, ABoatReachesTheSaveWithItsPriceAndQuittingKeepsItsCups)
{
    // A copy, because the row is read again after the relaunch.
    const RawBoatInfo boat = RowOf(BoatType::BlackCat);
    Profile().Gem = boat.Diamon;
    Profile().Save();
    Start();
    OpenBoatShop();
    Play("tap UIShipPanel/BlackCatCard/BuyOrEquip");
    // A second profile loads what is stored, which shows that the purchase was written at once and
    // not on quitting.
    PlayerProfile saved(Tables());
    saved.Load();
    EXPECT_EQ(saved.Gem, 0);
    EXPECT_TRUE(saved.GetBoatUnlock(BoatType::BlackCat));
    EXPECT_EQ(saved.boatType, BoatType::BlackCat) << "in use at once, as a rod is";

    Relaunch();
    EXPECT_EQ(Profile().boatType, BoatType::BlackCat);
    // No wait comes before the relaunch, so the cups had no time to land and must be credited all
    // the same.
    EXPECT_EQ(Profile().CupPoint, boat.Cup);
}

TEST_F(GearShopTest, OnlyPaidAdsCountAndTheLastOneUnlocksAndEquips)
{
    ASSERT_EQ(RowOf(FishingRodType::BBQRod).CountVid, 2);
    Start();
    std::vector<int> announced;
    EventManager::Instance().AddListener<FinishWatchingAd>(
        this, [&](const FinishWatchingAd& event) { announced.push_back(event.Watched); });
    OpenRodShop();
    // Leads each ad attempt, with a wait first so that what the previous one left on screen can
    // pass.
    const std::string tap = "wait 2\ntap UIShopPanel/BBQRodCard/BuyOrEquip\n";
    Play(tap + "ad skip\n" + tap + "ad watch\nwait 1\ndismiss\nwait 1");
    EXPECT_FALSE(Profile().GetRodUnlock(FishingRodType::BBQRod));

    Play("tap ShowShopPanel\nexpect text 1/2\n" + tap + "ad watch\nwait 4");
    // Three ads were shown but the skipped one announced nothing, so the counts run 1, 2.
    EXPECT_EQ(announced, (std::vector{1, 2}));
    EXPECT_EQ(Profile().rodType, FishingRodType::BBQRod);
    EXPECT_EQ(Profile().CupPoint, RowOf(FishingRodType::BBQRod).Cup);
}

TEST_F(GearShopTest, AnAdThatPaysForAnItemOwnedMeanwhileCountsNothing)
{
    Start();
    OpenBoatShop();
    Play("tap UIShipPanel/JetskiCard/BuyOrEquip\nexpect visible AdCard");
    // The boat becomes owned while its ad is still on screen, so the ad pays for something no
    // longer needed.
    Profile().SetUnlockBoat(BoatType::Jetski);
    Play("ad watch\nwait 0.2");
    EXPECT_EQ(Profile().GetBoatVideoWatchedCount(BoatType::Jetski), 0);
}

} // namespace

} // namespace Reelmoor
