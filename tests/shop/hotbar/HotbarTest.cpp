/*
 * Checks that the rod, boat and fish slots, the throw buttons, the profile's fish and the player's
 * hand tell the same story after each tap, catch or fall into the water. Catches go into the
 * profile and are then announced to the slots by static calls on ItemSelectInGame. Other changes
 * come from play scripts, and the results are read back from the slots, the HUD panel and the
 * player.
 */
#include "engine/ui/Label.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "playtest/Names.h"
#include "shop/hotbar/ItemSelectInGame.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using enum FishType;
using Species = std::vector<FishType>;

class Hotbar : public GameTest {
protected:
    static ItemSelectInGame& Slot(const std::string& name) { return playtest::Named(name).Get<ItemSelectInGame>(); }

    static Species Shown()
    {
        Species types;
        // Slot names count from 1. The result keeps the slots' order, with Default standing for an
        // empty slot.
        for (int i = 1; i <= 4; ++i)
            types.push_back(Slot(fmt::format("FishSlot{}", i)).currentFishType);
        return types;
    }

    // Both steps are needed: the profile owns the fish, and the slots learn of it from the second
    // call. That call carries only the species, so the rarity reaches nothing but the profile.
    static void Catch(FishType type, FishRarity rarity = FishRarity::Common)
    {
        Profile().AddFishToInventory(type, rarity);
        ItemSelectInGame::OnNewFishCaught(type);
    }
};

TEST_F(Hotbar, CatchesAndChoicesShiftTheFishAlongUntilARefreshPutsTheRarestFirst)
{
    Play("start");
    Catch(Crab);
    Catch(Crab);
    EXPECT_EQ(Shown(), (Species{Crab, Crab, Default, Default}));
    Catch(Sailfish, FishRarity::Mythic);
    ItemSelectInGame::OnFishSelectedFromInventory(Crab);
    // The sailfish has left the bar but not the profile, which is why the refresh below can bring
    // it back.
    EXPECT_EQ(Shown(), (Species{Crab, Crab, Crab, Default}));
    Catch(Octopus, FishRarity::Rare);
    Catch(SeaTurtle, FishRarity::Epic);
    Catch(WhaleShark, FishRarity::Legend);
    // Each catch enters at the first slot and pushes the others along, so three catches in a row
    // stand newest first with one crab left behind them.
    EXPECT_EQ(Shown(), (Species{WhaleShark, SeaTurtle, Octopus, Crab}));
    ItemSelectInGame::UpdateSlots();
    // Mythic, Legend, Epic and Rare fill the four slots, which leaves no room for the common
    // crabs.
    EXPECT_EQ(Shown(), (Species{Sailfish, WhaleShark, SeaTurtle, Octopus}));
}

TEST_F(Hotbar, AFishThatSlipsFromTheHandInTheWaterLeavesItsSlotToo)
{
    Profile().AddFishToInventory(Crab, FishRarity::Common);
    Play("start\ntap FishSlot1\nexpect visible FishSlot1/ItemSelect\n"
         "teleport HomePortPier\nwait 0.5\nstick 0 1\nwait 2");
    // The checks below mean something only once the player is in the water, so the test stops here
    // if the walk off the pier fell short.
    ASSERT_TRUE(ThePlayer().isSwimingIdle);
    EXPECT_FALSE(ThePlayer().isFishCalt);
    EXPECT_FALSE(Slot("FishSlot1").IsSelected()) << "nothing is in the hand";
    EXPECT_EQ(Profile().fishType, Default);
}

TEST_F(Hotbar, ARodEquippedFromTheBagComesIntoTheHandInPlaceOfAFishOrTheBoat)
{
    Profile().AddFishToInventory(Crab, FishRarity::Common);
    Profile().SetUnlockSkin(FishingRodType::Silver);
    // Run after each way of equipping a rod. The argument names what was held before, so that a
    // failure tells which round it came from.
    const auto expectRodInHand = [&](const char* before) {
        SCOPED_TRACE(before);
        EXPECT_TRUE(Slot("RodSlot").IsSelected());
        for (const char* other : {"BoatSlot", "FishSlot1"})
            EXPECT_FALSE(Slot(other).IsSelected()) << other;
        EXPECT_TRUE(ThePlayer().playerFishing->IsBring());
        EXPECT_FALSE(ThePlayer().isFishCalt);
        EXPECT_EQ(Profile().fishType, Default);
        EXPECT_TRUE(UI().gameplayPanel->ThrowBait->IsActive());
        EXPECT_FALSE(UI().gameplayPanel->ThrowBoat->IsActive());
    };
    Play("start\ntap FishSlot1\nwait 0.5\ntap OnInventoryClick\ntap RodsTab\ntap UIInventoryPanel/SilverCard\n"
         "tap UIInventoryPanel/OnClose\nwait 1");
    expectRodInHand("a carried fish");
    // The other rod is picked this time, because the silver one is already equipped from the first
    // round.
    Play("tap BoatSlot\ntap OnInventoryClick\ntap RodsTab\ntap UIInventoryPanel/Rod_NormalCard\n"
         "tap UIInventoryPanel/OnClose\nwait 1");
    expectRodInHand("the boat");
}

TEST_F(Hotbar, ATapTakesTheSlotsItemInHandAndASecondPutsItAway)
{
    Profile().AddFishToInventory(Crab, FishRarity::Common);
    Play("start\nexpect visible ThrowBait\nexpect hidden ThrowBoat");
    Play("tap BoatSlot\nexpect hidden ThrowBait\nexpect visible ThrowBoat");
    // With a fish in hand neither throw button shows: ThrowBait goes with the rod and ThrowBoat
    // with the boat.
    Play("tap FishSlot1\nexpect hidden ThrowBait\nexpect hidden ThrowBoat\nexpect visible FishSlot1/ItemSelect");
    EXPECT_EQ(Profile().fishType, Crab);
    EXPECT_TRUE(UI().gameplayPanel->isInFishMode);
    Play("tap FishSlot1\nexpect hidden FishSlot1/ItemSelect");
    EXPECT_EQ(Profile().fishType, Default);
    EXPECT_FALSE(UI().gameplayPanel->isInFishMode);

    // The rod is taken first, so that a refused tap on the fish slot has something in hand to
    // leave untouched.
    Play("tap RodSlot");
    Profile().SellAllFishWithMultiplier(1);
    Play("tap FishSlot1");
    EXPECT_TRUE(Slot("RodSlot").IsSelected()) << "a fish that has left the bag cannot be taken";
}

TEST_F(Hotbar, TheHighlightShowsWhatIsInTheHandAndAnEmptySlotChangesNothing)
{
    Play("start");
    const PlayerFishing& fishing = *ThePlayer().playerFishing;
    // One flag is compared with each sign of the rod, so the same checks serve for both states.
    // The fish slots and the profile's fish must stay clear in either.
    const auto expectRodInHand = [&](bool inHand) {
        EXPECT_EQ(fishing.IsBring(), inHand);
        EXPECT_EQ(Slot("RodSlot").IsSelected(), inHand);
        EXPECT_EQ(UI().gameplayPanel->ThrowBait->IsActive(), inHand);
        EXPECT_EQ(UI().gameplayPanel->_txtNameFishingRod->Object().IsActive(), inHand) << "the rod's name";
        for (const char* fish : {"FishSlot1", "FishSlot2"})
            EXPECT_FALSE(Slot(fish).IsSelected()) << fish;
        EXPECT_EQ(Profile().fishType, Default);
    };
    // A catch fills a slot but does not change the hand. With a single crab caught, FishSlot2
    // stays empty for the taps below.
    Catch(Crab);
    expectRodInHand(true);
    Play("tap FishSlot2");
    expectRodInHand(true);
    // The game starts with the rod in hand, so the first tap puts it away and the second takes it
    // back.
    for (const bool inHand : {false, true}) {
        Play("tap RodSlot");
        expectRodInHand(inHand);
    }
    Play("tap BoatSlot\ntap FishSlot2");
    EXPECT_TRUE(Slot("BoatSlot").IsSelected());
    EXPECT_TRUE(UI().gameplayPanel->ThrowBoat->IsActive());
}

} // namespace
} // namespace Reelmoor
