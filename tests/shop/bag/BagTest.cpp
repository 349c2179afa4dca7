/*
 * Drives the bag screen with play scripts and direct calls on its panel, and compares cells,
 * labels and tabs with the player's profile. Tests stock the profile first, call Start, then open
 * the bag by its button. Some stock or sell fish again while the bag is open, so the panel has to
 * follow the profile without being reopened.
 */
#include "engine/ui/Label.h"
#include "shop/bag/FishItemInven.h"
#include "shop/bag/UIInventoryPanel.h"
#include "support/ShopTest.h"

#include <fmt/ranges.h>

#include <set>

namespace Reelmoor {
namespace {

class BagTest : public ShopTest {
protected:
    UIInventoryPanel& Bag() { return *UI().inventoryPanel; }
};

TEST(FishCell, WeightsKeepOneDecimalBelowAHundredKilograms)
{
    // The form is chosen on the unrounded weight: 99.99 is still below 100, keeps its decimal and
    // rounds up to "100.0kg". From 100 the fraction is cut, not rounded, so 250.7 gives "250kg".
    // Zero has its own form without a decimal.
    const std::pair<float, const char*> cases[] = {
        {0, "0kg"}, {0.14f, "0.1kg"}, {99.99f, "100.0kg"}, {100, "100kg"}, {250.7f, "250kg"}};
    for (const auto& [kilograms, text] : cases)
        EXPECT_EQ(CellWeightText(kilograms), text);
}

TEST_F(BagTest, AFullBagGrowsOnlyWhenTheAdPaysAndStaysGrown)
{
    // The starting capacity is 100, so 99 crabs leave exactly one place and the next crab fills
    // it.
    Stock(FishType::Crab, 99);
    Start();
    EXPECT_TRUE(Bag().CanAddFishToInventory(1)); // before it was ever opened
    Stock(FishType::Crab, 1);
    EXPECT_FALSE(Bag().CanAddFishToInventory(1));

    Play("tap OnInventoryClick\ntap ShowSlotOffer\ntap OnRewardBtn\nad skip\nwait 1");
    EXPECT_EQ(Bag().totalSlot->Text(), "100/100");
    EXPECT_EQ(Bag().totalSlot->Tint(), Color(1, 0, 0, 1));

    // The offer's window closes on the reward, and the count climbs in sight.
    Play("wait 2\ntap OnRewardBtn\nad watch\nexpect hidden buySlotPanel");
    std::set<std::string> counted;
    // Samples the label over 90 short waits, about 1.8 seconds of play. The set keeps each
    // distinct text, so a jump straight from 100 to 120 would fail for want of "100/110".
    for (int frame = 0; frame < 90; ++frame, Play("wait 0.02"))
        counted.insert(Bag().totalSlot->Text());
    EXPECT_TRUE(counted.contains("100/110")) << fmt::format("{}", counted);
    EXPECT_EQ(Bag().totalSlot->Text(), "100/120");
    EXPECT_EQ(Bag().totalSlot->Tint(), colors::White);
    Play("tap ShowSlotOffer\nexpect text Slot: 120\nexpect text 140");

    Relaunch();
    // 100 fish in 120 slots leave 20 free, so 20 and 21 stand on either side of the limit after
    // the relaunch.
    EXPECT_TRUE(Bag().CanAddFishToInventory(20));
    EXPECT_FALSE(Bag().CanAddFishToInventory(21));
}

TEST_F(BagTest, EveryFishHasACellRarestFirstAndTheLastCanBeTakenInHand)
{
    Stock(FishType::Crab, 349);
    Stock(FishType::Sailfish, 1);
    Start();
    Play("tap OnInventoryClick\nwait 1");
    // Must be an ASSERT, since front() and back() below need a filled list.
    ASSERT_EQ(Bag().spawnedFishItems.size(), 350u);
    EXPECT_EQ(Bag().spawnedFishItems.front()->fishType, FishType::Sailfish);

    Bag().spawnedFishItems.back()->Object().AddAlias("LastCell");
    Play("tap LastCell");
    EXPECT_EQ(Profile().fishType, FishType::Crab);

    Profile().SellAllFishWithMultiplier(1);
    Stock(FishType::Octopus, 2);
    EXPECT_EQ(Bag().Object().FindAllInChildren<FishItemInven>(SceneObject::Search::ActiveOnly).size(), 2u);
    Play("tap UIInventoryPanel/OnClose");
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(BagTest, OnlyTheFirstCellShowsANewWeightAndOnlyUntilTheBagChanges)
{
    Stock(FishType::Crab, 2);
    // Only one of the two crabs has a recorded weight. The 1.5 passed to the panel is shown on the
    // first cell without replacing that record, which returns there at the next change of stock.
    Profile().AddFishWeight(FishType::Crab, 7);
    Start();
    Play("tap OnInventoryClick");
    Bag().UpdateNewlyCaughtFish(FishType::Crab, 1.5f);
    EXPECT_EQ(Bag().spawnedFishItems[0]->weight->Text(), "1.5kg");
    EXPECT_EQ(Bag().spawnedFishItems[1]->weight->Text(), "7.0kg");
    Stock(FishType::Crab, 1);
    EXPECT_EQ(Bag().spawnedFishItems[0]->weight->Text(), "7.0kg");
}

TEST_F(BagTest, TheTabsListOwnedGearEquipItAndAreRemembered)
{
    Profile().SetUnlockSkin(FishingRodType::Silver);
    Profile().SetUnlockBoat(BoatType::Kayak);
    Start();
    Play("tap OnInventoryClick\ntap RodsTab\n"
         "expect visible UIInventoryPanel/Rod_NormalCard\nexpect hidden UIInventoryPanel/BasicCard\n"
         "tap UIInventoryPanel/SilverCard\nexpect visible UIInventoryPanel/SilverCard/SelectingTick\n"
         "expect hidden UIInventoryPanel/Rod_NormalCard/SelectingTick");
    EXPECT_EQ(Profile().rodType, FishingRodType::Silver);

    Play("tap BoatsTab\ntap UIInventoryPanel/KayakCard");
    EXPECT_EQ(Profile().boatType, BoatType::Kayak);
    // BoatsTab is not tapped again, so the kayak card is reachable only if the bag reopens on the
    // last tab. Tapping the boat in use goes back to the raft.
    Play("tap UIInventoryPanel/OnClose\nwait 1\ntap OnInventoryClick\ntap UIInventoryPanel/KayakCard");
    EXPECT_EQ(Profile().boatType, BoatType::Raft);
}

} // namespace

} // namespace Reelmoor
