/*
 * Follows treasure chests from spawning to payment. The first chest of a launch appears after
 * three catches, later ones by a timer. Since amounts may be random, the tests read them from the
 * popup and compare the wallet after the claim with that figure. Relaunching straight after a
 * claim checks that a reward is kept even before it has reached the wallet on screen.
 */
#include "art/terrain/SeaLevel.h"
#include "core/events/EventManager.h"
#include "data/events/GameplayEvents.h"
#include "data/events/RewardEvents.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/ChestItem.h"
#include "rewards/chests/UITreasureChest.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class Chests : public GameTest {
protected:
    using Loot = std::pair<int, int>; // gold, gems

    static ChestController& Spawner() { return *Scene::Current().Find<ChestController>(); }
    static Loot Wallet() { return {Profile().Gold, Profile().Gem}; }
    // Call this while the popup is showing and before the claim, because it adds to the wallet of
    // that moment. With 100 gold owned, 200 on the label and times 3 the result is 700.
    static Loot WalletPlusShown(int times)
    {
        const UITreasureChest& popup = *UI().treasureChestPanel;
        return {Profile().Gold + times * std::stoi(popup.GoldText->Text()),
                Profile().Gem + times * std::stoi(popup.DiamondText->Text())};
    }

    void WalkIntoTheFirstChest()
    {
        // The check comes before each catch, so it proves that two fish are not enough and that
        // the third brings the chest.
        for (int fish = 0; fish < 3; ++fish) {
            EXPECT_FALSE(Spawner().currentChest);
            Raise(CatchFishEvent{});
        }
        Play("walk ChestItem\nexpect text Epic Chest");
    }

    void WalkInto(const RawChestInfo& row)
    {
        // The player is moved away first, so the new chest is entered and does not appear around a
        // player who already stands there.
        Play("teleport SpawnPoint");
        Spawner().SpawnChestAtPosition(row, ThePlayer().firstChestPos->Position(), false);
        Play("wait 0.1\nteleport ChestItem");
    }
};

TEST_F(Chests, TheFirstOfALaunchComesTripledThenTriplesForFreeThenForAnAd)
{
    Play("start");
    WalkIntoTheFirstChest();
    // The label is already tripled on this first chest, hence a factor of 1. Both buttons are then
    // pressed, and only one payment may result.
    Loot expected = WalletPlusShown(1);
    EXPECT_GE(expected.first - Profile().Gold, 600);
    Play("expect hidden adIcon\ntap WatchVideo\ntap UITreasureChest/Claim");
    Relaunch(); // with the reward still in the air
    EXPECT_EQ(Wallet(), expected);

    WalkIntoTheFirstChest();
    // Now the label shows the plain amount and the button triples it. No ad is played after the
    // press, so this one is free.
    expected = WalletPlusShown(3);
    Play("tap WatchVideo\nexpect hidden ChestItem");
    Relaunch();
    EXPECT_EQ(Wallet(), expected);

    WalkIntoTheFirstChest();
    expected = WalletPlusShown(3);
    // A skipped ad pays nothing and leaves the offer open; the second, watched one pays.
    Play("tap WatchVideo\nad skip\ntap WatchVideo\nad watch\nwait 3");
    EXPECT_EQ(Wallet(), expected);
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(Chests, TheFirstChestsFreeTripleIsSpentOnlyByTheClaim)
{
    Play("start");
    WalkIntoTheFirstChest();
    // Walking away closes the popup without using up the free triple, so it has to be offered
    // again in the same form.
    Play("expect hidden adIcon\nteleport SpawnPoint\nexpect hidden UITreasureChest");
    EXPECT_FALSE(Profile().HasUsedFreeFirstChestReward);
    Play("walk ChestItem\nexpect visible UITreasureChest\nexpect hidden adIcon\nexpect text Tripled!");
    const Loot expected = WalletPlusShown(1);
    Play("tap UITreasureChest/Claim");
    EXPECT_TRUE(Profile().HasUsedFreeFirstChestReward);
    Relaunch();
    EXPECT_EQ(Wallet(), expected);
}

TEST_F(Chests, EachRarityOpensAndPaysWhatWasShownAtThePress)
{
    Play("start");
    int opened = 0;
    EventManager::Instance().AddListener<OpenTreasureEvent>(Controller(), [&] { ++opened; });
    Loot expected = Wallet();

    // The row carries gold as well, but its reward type is Diamond, so only the 25 gems may be
    // paid.
    WalkInto({.ChestRarity = ChestRarity::Rare, .RewardType = RewardType::Diamond, .Gold = 9, .Diamond = 25});
    Play("expect hidden UITreasureChest/Dollar\ntap UITreasureChest/Claim");
    expected.second += 25;
    // The same chest comes back from the pool, and fills the popup, before those gems land.
    WalkInto({.ChestRarity = ChestRarity::Rare, .RewardType = RewardType::Gold, .Gold = 300});
    Play("expect visible UITreasureChest\nteleport SpawnPoint\nexpect hidden UITreasureChest\nwait 3");
    EXPECT_EQ(Wallet(), expected);

    for (const ChestRarity rarity : {ChestRarity::Epic, ChestRarity::Legendary}) {
        WalkInto({.ChestRarity = rarity});
        // These two rarities open only after an ad. After a skipped one the player has to leave
        // the chest and come back to be asked again.
        Play("ad skip\nwait 1\nexpect hidden UITreasureChest\nteleport SpawnPoint\nteleport ChestItem\nad watch");
        Play("expect visible UITreasureChest");
        expected = WalletPlusShown(1);
        Play("tap UITreasureChest/Claim\nwait 3");
        EXPECT_EQ(Wallet(), expected);
    }
    // The second rare chest was left unclaimed and adds nothing, which leaves the gem chest and
    // the two opened by ad.
    EXPECT_EQ(opened, 3);
}

TEST_F(Chests, LaterOnesFollowTheOddsAndKeepOutOfTheSea)
{
    Play("start");
    constexpr int draws = 3000;
    std::map<ChestRarity, double> share;
    for (int draw = 0; draw < draws; ++draw)
        share[Spawner().GetRandomChest().ChestRarity] += 1.0 / draws;
    // Over 3000 draws a share of 0.35 has a standard deviation of about 0.009, so the tolerance is
    // nearly three of them.
    EXPECT_NEAR(share[ChestRarity::Rare], 0.30, 0.025);
    EXPECT_NEAR(share[ChestRarity::Legendary], 0.35, 0.025);

    const Vec3 shore = ThePlayer().firstChestPos->Position(), openSea{-250, 0, -250};
    for (int chest = 0; chest < 50; ++chest)
        EXPECT_GT(Spawner().FindValidSpawnPosition(shore, 10, 30).y, SeaLevel + 0.9f);
    // Around this point there is no land to find, and the result is a place hovering just over the
    // water.
    EXPECT_NEAR(Spawner().FindValidSpawnPosition(openSea, 10, 30).y, SeaLevel + Spawner().hoverHeight, 0.01f);

    // The wait is longer than the interval, yet no chest may come before the first one has been
    // earned by fishing. After that the timer replaces it: still the first chest at 1.5 seconds,
    // another one at 2.5.
    Spawner().spawnInterval = 2;
    Play("wait 3");
    EXPECT_FALSE(Spawner().currentChest);
    for (int fish = 0; fish < 3; ++fish)
        Raise(CatchFishEvent{});
    Play("wait 1.5");
    EXPECT_TRUE(Spawner().currentChest->IsFirstChest());
    Play("wait 1");
    EXPECT_FALSE(Spawner().currentChest->IsFirstChest());
}

} // namespace
} // namespace Reelmoor
