/*
 * Covers the outfit shop: how outfits and pets are unlocked, how the player is renamed and how the
 * preview is turned. The fixture opens the shop in its constructor, so a test that sets gold or
 * gems does so with the shop already open. Purchases are then checked in the profile, the stored
 * prefs or the world, in some tests after a relaunch.
 */
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "support/ShopTest.h"

namespace Reelmoor {
namespace {

class OutfitShopTest : public ShopTest {
protected:
    OutfitShopTest()
    {
        Start();
        Play("tap OnShopShow");
    }
};

TEST_F(OutfitShopTest, AnOutfitIsWornAfterItsLastAdAndTheDefaultsAtATap)
{
    // The script below watches exactly two ads, one on each side of closing the shop, so it holds
    // only while the price is two.
    ASSERT_EQ(RowOf(CharacterType::Kitty).Price, 2);
    Play("tap ShopOutfitPanel/DivineSentinelCard\nwait 0.5\nexpect hidden AdCard\ntap ShopOutfitPanel/GirlDefaultCard");
    EXPECT_EQ(Profile().characterType, CharacterType::GirlDefault);

    // The first ad must leave the outfit locked yet still count after the shop is closed and
    // opened again.
    Play("tap ShopOutfitPanel/KittyCard\nad watch\nwait 1\ndismiss\nwait 2");
    EXPECT_FALSE(Profile().GetOutfitUnlock(CharacterType::Kitty));
    Play("tap OnShopShow\ntap ShopOutfitPanel/KittyCard\nad watch\nwait 4");
    EXPECT_EQ(Profile().characterType, CharacterType::Kitty);
    EXPECT_EQ(Profile().CupPoint, RowOf(CharacterType::Kitty).Cup);
}

TEST_F(OutfitShopTest, APetsAdCountsWhenItPaysNotWhenItIsAskedFor)
{
    Play("tap ShowPets\ntap ShopOutfitPanel/CappuchinoCard\nad skip\nwait 3");
    EXPECT_EQ(Prefs::GetInt("AdWatchCount_Cappuchino"), 0);
    Play("tap ShopOutfitPanel/CappuchinoCard\nad watch\nexpect text 1/3\nexpect pref AdWatchCount_Cappuchino 1");
    EXPECT_FALSE(Profile().GetPetUnlock(PetType::Cappuchino));
}

TEST_F(OutfitShopTest, PetsAreComeByFourWaysAndAFourthSendsTheFirstHome)
{
    using enum PetType;
    // Gold and gems cover exactly one pet each, so both must end at zero.
    Profile().Gold = RowOf(Fox).Dolla;
    Profile().Gem = RowOf(FairyButterfly).Gem;
    Play("tap ShowPets");
    // The last four are gained in this order, and three can be out at once, so the ant sends the
    // bunny home. The bunny stays owned, which lets the bag call it back below.
    for (const PetType pet : {PoliceDog, WhiteDragon, Bunny, Fox, FairyButterfly, FireAnt})
        Play(fmt::format("tap {}Card/OnlyWatchVideo", pet));
    Play("ad watch\nwait 0.2");
    EXPECT_FALSE(Profile().GetPetUnlock(PoliceDog) || Profile().GetPetUnlock(WhiteDragon));
    EXPECT_EQ(Profile().Gold + Profile().Gem, 0);
    EXPECT_EQ(Profile().CupPoint, RowOf(Fox).Cup + RowOf(FairyButterfly).Cup + RowOf(FireAnt).Cup);
    EXPECT_EQ(Profile().GetActivePetTypes(), (std::vector{Fox, FairyButterfly, FireAnt}));

    // The fox is sent home from the shop and the ant from the bag, then the bunny is called. That
    // leaves the butterfly and the bunny, in the order they came out.
    Play("tap ShopOutfitPanel/FoxCard\ntap ShopOutfitPanel/OnClose\nwait 1\ntap OnInventoryClick\ntap PetsTab\n"
         "tap UIInventoryPanel/FireAntCard\ntap UIInventoryPanel/BunnyCard");
    EXPECT_EQ(ThePlayer().activePets.size(), 2u);
    Relaunch();
    EXPECT_EQ(Profile().GetActivePetTypes(), (std::vector{FairyButterfly, Bunny}));
}

TEST_F(OutfitShopTest, RenamingKeepsTheOldNameUnlessTheNewOneIsSound)
{
    const std::string longest(20, 'n');
    // The rows run in order, so the first sets the name that the refused ones must keep. Outer
    // spaces are trimmed, while a blank name, 21 characters or a byte that is not valid UTF-8 is
    // refused. Twenty characters still fit, and a colour tag is kept as ordinary text.
    const std::pair<std::string, std::string> cases[] = {{"  Mai Lan ", "Mai Lan"},  {"   ", "Mai Lan"},
                                                         {longest + "n", "Mai Lan"}, {"bad\xFF", "Mai Lan"},
                                                         {longest, longest},         {"<color=red>", "<color=red>"}};
    for (const auto& [typed, kept] : cases) {
        Play("tap OnChangeNameClicked\nwait 0.3");
        driver->Type(typed);
        Play("wait 0.5");
        EXPECT_EQ(Profile().PlayerName, kept);
        EXPECT_EQ(ThePlayer().name->PlainText(), kept);
    }
    Play("tap OnChangeNameClicked\nwait 0.3\nkey Escape\nwait 0.5\nexpect text <color=red>");
}

TEST_F(OutfitShopTest, DraggingTurnsThePlayerUntilTheShopCloses)
{
    const auto facing = [] { return ThePlayer().figure->LocalRotation() * axis::Forward; };
    Play("wait 1\ndrag ShopOutfitPanel/SkinPreviewZone 100 0");
    // A drag of 100 to the right turns the player by -50 degrees, half a degree per unit.
    // Comparing directions instead of angles avoids trouble with equal turns written differently.
    EXPECT_LT(glm::distance(facing(), AngleAxis(-50, axis::Up) * axis::Forward), 0.01f);
    Play("tap ShopOutfitPanel/OnClose");
    EXPECT_LT(glm::distance(facing(), axis::Forward), 0.01f);
    EXPECT_TRUE(PlayerIsFree());
}

} // namespace

} // namespace Reelmoor
