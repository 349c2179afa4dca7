/*
 * Sells a stocked bag at the fish buyer, once plainly and once for the triple price. The fixture
 * stocks, sets the bonus and opens the trade panel, so tests begin with the preview showing.
 */
#include "engine/ui/Label.h"
#include "shop/selling/UITradePanel.h"
#include "support/ShopTest.h"

namespace Reelmoor {
namespace {

class SellingTest : public ShopTest {
protected:
    SellingTest()
    {
        Stock(FishType::Crab, 3);
        Stock(FishType::Octopus, 1);
        worth = 3 * RowOf(FishType::Crab).Gold + RowOf(FishType::Octopus).Gold;
        // Half as much again is paid on a sale: fish worth 40 would bring 60, or 180 when tripled,
        // while the preview shows 40 and 120.
        Profile().sellFishMultiplier = 0.5f;
        Start();
        Play("teleport FishBuyer\nexpect visible ShowTradePanel\ntap ShowTradePanel");
    }

    int worth = 0;
};

TEST_F(SellingTest, ASalePaysWithTheBonusThatThePreviewLeavesOut)
{
    EXPECT_EQ(UI().tradePanel->value->PlainText(), fmt::format("+ {}", worth));
    EXPECT_EQ(UI().tradePanel->value3->PlainText(), fmt::format("+ {}", 3 * worth));
    // A fish is taken in hand before the sale, so that selling has to empty the hand as well.
    Play("tap UITradePanel/SelectFish\ntap UITradePanel/SellAll\n"
         "expect visible UITradePanel/noFishText\nexpect hidden btnSell\nexpect hidden btnSell3");
    EXPECT_EQ(Profile().fishType, FishType::Default);
    EXPECT_FALSE(ThePlayer().isFishCalt);

    Relaunch();
    EXPECT_EQ(Profile().Gold, worth * 3 / 2);
    EXPECT_EQ(Profile().GetFishCount(), 0);
}

TEST_F(SellingTest, TheTripleSaleNeedsItsAdToPay)
{
    Play("tap UITradePanel/RewardBtn\nad skip\nwait 3");
    EXPECT_EQ(Profile().Gold, 0);
    EXPECT_EQ(Profile().GetFishCount(), 4);

    Play("tap UITradePanel/RewardBtn\nad watch\nwait 0.2");
    EXPECT_EQ(Profile().Gold, worth * 9 / 2);
    EXPECT_EQ(Profile().GetFishCount(), 0);
    Play("tap UITradePanel/Close\nexpect visible ShowTradePanel");
    EXPECT_TRUE(PlayerIsFree());
}

} // namespace

} // namespace Reelmoor
