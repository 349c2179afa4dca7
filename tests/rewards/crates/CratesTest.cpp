/*
 * Tests the crate shop: price, odds, the rolling strip and the granting of prizes. A purchase
 * takes the gems at once and the prize is granted only when the roll ends, so the tests look at
 * the number of missing prizes before, during and after a roll. Owned prizes drop out of the draw,
 * which is why a crate can be emptied in as many purchases as it has prizes.
 */
#include "rewards/crates/Crates.h"
#include "engine/device/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "rewards/crates/CrateItem.h"
#include "rewards/crates/CrateItemGacha.h"
#include "rewards/crates/CrateTabItem.h"
#include "rewards/crates/UICratePanel.h"
#include "rewards/crates/UIGachaAnimPanel.h"
#include "rewards/prizes/Prizes.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class CratesTest : public GameTest {
protected:
    void OpenShop(int gems)
    {
        Profile().Gem = gems;
        Play("start\n teleport CrateSeller\n wait 0.5\n tap UIShowCratePanel/SetInfo");
    }

    static std::size_t Missing() { return MissingPrizes(CrateType::CosmicCrate).size(); }
};

TEST_F(CratesTest, TheStripStopsOnThePrizeThatIsGranted)
{
    // A width of 1024 puts the middle of the screen at 512, where the winning cell has to stop.
    Screen::SetSize(1024, 768);
    OpenShop(1999);
    Play("tap buyCosmicButton\n wait 6.4");
    const UIGachaAnimPanel& roll = *UI().gachaAnimPanel;
    const CrateItemGacha& cell = *roll.crateItemGachas[roll.winnerIndex];
    EXPECT_NEAR(cell.Object().Position().x, 512, 1);
    EXPECT_NEAR(cell.Object().LocalScale().x, roll.scaleCenter, 0.01);
    // The strip has stopped, but the prize is not granted yet.
    EXPECT_EQ(Missing(), 8u);

    Play("expect visible realItem\n expect hidden realItem/alreadyOwned");
    const auto rows = Tables().crateDataManager.GetData(CrateType::CosmicCrate);
    // All 8 prizes were missing during the roll, so the one owned row found here must be the prize
    // just won.
    const auto won = std::ranges::find_if(rows, prizes::IsOwned);
    ASSERT_NE(won, rows.end());
    EXPECT_EQ(cell.itemIcon->GetSprite(), prizes::Icon(*won));
    EXPECT_EQ(roll.realItem->itemIcon->GetSprite(), prizes::Icon(*won));

    Play("expect hidden UIGachaAnimPanel\n tap buyCosmicButton\n expect visible txtNotMoney\n dismiss");
    // The crate costs 1000, which leaves 999 of 1999 gems: one too few for the second purchase.
    EXPECT_EQ(Profile().Gem, 999);
    EXPECT_EQ(Missing(), 7u);
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(CratesTest, DrawsFollowTheOddsOnTheCardsAndAnOwnedPrizeGivesItsShareToTheRest)
{
    constexpr int draws = 20'000;
    // The draws come from one fixed list and grant nothing, so they are independent. An owned card
    // must win nothing, and the others are scaled up by what is left: with 20 percent owned, a
    // card of 5 percent should win 5 / 80 = 0.0625 of the draws.
    const auto expectOdds = [](CrateType crate, const std::vector<Ref<CrateItem>>& cards, double missingPercent) {
        const std::vector<RawCrateItem> missing = MissingPrizes(crate);
        std::map<int, int> wins;
        for (int i = 0; i < draws; ++i)
            ++wins[UIGachaAnimPanel::RollWeightedItem(missing)->Slot];
        for (const CrateItem* card : cards) {
            const double share = card->alreadyOwned->IsActive() ? 0 : std::stod(card->percentTxt->Text());
            EXPECT_NEAR(double(wins[card->_data.Slot]) / draws, share / missingPercent, 0.01) << card->nameTxt->Text();
        }
    };
    OpenShop(0);
    UICratePanel& shop = *UI().cratePanel;
    expectOdds(CrateType::CosmicCrate, shop.cosmicCrateItems, 100);
    Play("tap LuxuryCrateTab");
    expectOdds(CrateType::LuxuryCrate, shop.luxuryCrateItems, 100);

    // Copied before the prize is granted, because its percentage is needed afterwards to work out
    // what the remaining cards add up to.
    const RawCrateItem won = shop.luxuryCrateItems.front()->_data;
    UI().gachaAnimPanel->GiveReward(won);
    expectOdds(CrateType::LuxuryCrate, shop.luxuryCrateItems, 100 - won.percentGet);
}

TEST_F(CratesTest, LeavingInMidRollKeepsThePrizeOnce)
{
    OpenShop(3000);
    Play("tap buyCosmicButton");
    UI().cratePanel->TryBuyCrate(CrateType::CosmicCrate); // a second finger
    Play("wait 2\n focus off\n focus on");
    EXPECT_EQ(Missing(), 8u) << "the roll goes on";
    // Skipping ends the roll early and grants its prize once. The direct purchase in the middle of
    // the roll must have been refused, or the counts here and the gems at the end would not fit.
    Play("tap skipButton\n expect hidden UIGachaAnimPanel");
    EXPECT_EQ(Missing(), 7u);
    Play("tap buyCosmicButton");
    EXPECT_EQ(Missing(), 7u);

    // The prize that was owed when the game ended comes with the next start.
    Relaunch();
    EXPECT_EQ(Missing(), 6u);
    // Two crates were paid for: 3000 - 2 * 1000.
    EXPECT_EQ(Profile().Gem, 1000);
}

TEST_F(CratesTest, EightCratesYieldEveryPrizeAndPutItToUse)
{
    Prefs::SetInt("LastCrateTab", 257); // no such tab
    OpenShop(8000);
    // The gems pay for exactly eight crates, so a single repeated prize would leave one missing at
    // the end.
    for (std::size_t left = 8; left > 0; --left) {
        ASSERT_EQ(Missing(), left);
        Play("tap buyCosmicButton\n expect visible skipButton\n tap skipButton\n expect hidden UIGachaAnimPanel");
    }
    Play("expect hidden buyCosmicButton\n expect visible CosmicCrateTab/TickOwnedAll\n expect text All collected!\n"
         "tap LuxuryCrateTab\n expect visible buyLuxuryButton\n expect hidden LuxuryCrateTab/TickOwnedAll\n"
         "expect pref gem 0");
    // No tick covers a name, even one of two lines.
    const auto letters = [](const Label& label) {
        // The layout size is in the label's own units and is scaled to the screen. A label 200
        // units wide drawn 100 wide gives 0.5, so text of 120 by 30 covers 60 by 15 around the
        // middle of the box.
        const Rect box = label.Rectangle().ScreenRect();
        return Rect::Around(box.Center(), label.Layout().size * box.Width() / label.Rectangle().Size().x);
    };
    const CrateTabItem& done = *UI().cratePanel->barItems.front();
    EXPECT_FALSE(done.TickOwnedAll->Rectangle().ScreenRect().Overlaps(letters(*done.Object().FindInChildren<Label>())));
    for (const CrateItem* card : UI().cratePanel->cosmicCrateItems)
        EXPECT_FALSE(
            card->alreadyOwned->FindChild("Tick")->Get<RectTransform>().ScreenRect().Overlaps(letters(*card->nameTxt)))
            << card->nameTxt->Text();
    Play("dismiss\n expect text Cosmic Rod");
    // Won prizes are also put to use, and the rod in the player's hand must match the one in the
    // profile.
    EXPECT_EQ(Profile().rodType, FishingRodType::Rod_Cosmic);
    EXPECT_EQ(ThePlayer().playerFishing->FishingRod()->RodType, FishingRodType::Rod_Cosmic);
    EXPECT_EQ(Profile().boatType, BoatType::Merrowind);
    EXPECT_NE(Profile().characterType, CharacterType::Default);
    EXPECT_EQ(Profile().GetActivePetTypes().size(), 3u);
}

} // namespace
} // namespace Reelmoor
