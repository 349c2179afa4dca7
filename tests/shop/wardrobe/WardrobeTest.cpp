/*
 * Exercises the wardrobe, where accessories and sets are tried on a preview and paid for with
 * gold, gems or ads. Tests set up the profile, open the panel and compare two looks: the preview,
 * which wears whatever is selected, and the player in the world, who wears only what is owned and
 * equipped. They also cover ads that pay late, damaged records, the profile card and the tablet
 * layout.
 */
#include "art/characters/Person.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/hud/ExperienceBar.h"
#include "gameplay/player/PlayerAnimator.h"
#include "playtest/Names.h"
#include "shop/outfits/PersonPreview.h"
#include "shop/outfits/SelectAvatarPanel.h"
#include "shop/wardrobe/PlayerOutFit.h"
#include "shop/wardrobe/ShopPanel.h"
#include "shop/wardrobe/ShopSkinItem.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using enum AccessoryType;

class WardrobeTest : public GameTest {
protected:
    void Open(int gold = 0, int gems = 0)
    {
        Profile().Gold = gold;
        Profile().Gem = gems;
        Play("start\ntap OnWardrobeClick");
    }

    // With one ad left to watch.
    void BuySet(int id)
    {
        // Counts from 1 so as to stop one ad short: a set that needs 3 gets 2 here, and the ad
        // watched in the script is the last.
        for (int ad = 1; ad < Tables().ShopData.Find(Premium, id)->AdCountRequired; ++ad)
            Profile().ShopProfile.IncrementAdWatchCount(Premium, id);
        Play(fmt::format("tap PremiumTab\ntap Premium{}\ntap BuyRewardButton\nad watch\nwait 0.2", id));
    }

    static ShopPanel& Panel() { return *UI().wardrobePanel; }
    static Look InWorld() { return ThePlayer().playerAnimator->animator->Object().Get<Person>().CurrentLook(); }
    static Look Previewed() { return Panel().preview->person->CurrentLook(); }
    static Look Boy() { return Look::Of(BodyType::Boy); }
    // A worn set is its own mark under Premium plus the pieces it brought, each with ID 7 in its
    // own list.
    static Look Pirate() { return Boy().With(Premium, 1).With(Hat, 7).With(Shirt, 7).With(Trousers, 7); }

    // Gives the IDs in the order of the tiles and leaves out hidden ones. ID 0 is the tile for
    // wearing nothing.
    static std::vector<int> Listed(AccessoryType type)
    {
        std::vector<int> ids;
        for (const ShopSkinItem* tile : Panel().ShopItems().at(type).shopItems)
            if (tile->Object().IsActive())
                ids.push_back(tile->UnitData().ID);
        return ids;
    }
};

TEST_F(WardrobeTest, WhatGoldGemsAndAdsBuyIsWornAtOnceOverAnyOutfitAndAfterARestart)
{
    Open(500, 160);
    const auto& ally = Person::AddTo(SceneObject::Create("Ally"), Boy());
    // Gives the ally an outfit component of its own kind, to show that the player's purchases do
    // not dress it.
    ally.Object().Add<PlayerOutFit>(CharactorType::Ally);
    Play("tap BagTab\ntap Bag1\ntap BuyGoldButton\nexpect hidden BuyGoldButton\nexpect hidden HairList\n"
         "tap FaceTab\nexpect hidden BagList\ntap Face6\ntap BuyGemButton\n"
         "tap PremiumTab\ntap Premium1\ntap BuyRewardButton\nad skip\nexpect text 0/3\n"
         "tap BuyRewardButton\nad watch\nexpect text 1/3");
    EXPECT_EQ(ally.CurrentLook(), Boy());
    Relaunch();
    // One ad was paid before the relaunch and two follow, so the set's three are complete only if
    // the first was saved.
    Play("tap OnWardrobeClick\ntap Premium1\ntap BuyRewardButton\nad watch\nexpect text 2/3\n"
         "tap BuyRewardButton\nad watch\nexpect hidden BuyRewardButton\ntap ShopPanel/Close");

    Look dressed = Pirate().With(Bag, 1).With(Face, 6);
    EXPECT_EQ(InWorld(), dressed);
    // The bag takes 450 of the 500 gold and the face 150 of the 160 gems.
    EXPECT_EQ(std::tuple(Profile().Gold, Profile().Gem, Profile().CupPoint), std::tuple(50, 10, 1 + 5 + 20));
    EXPECT_TRUE(PlayerIsFree());
    EXPECT_EQ(Camera::Current(), Camera::Main());

    Controller().EquipSkin(CharacterType::CutePink);
    // An outfit changes the costume alone, and the accessories bought before stay on over it.
    dressed.costume = "CutePink";
    EXPECT_EQ(InWorld(), dressed);
    Relaunch();
    EXPECT_EQ(InWorld(), dressed);
}

TEST_F(WardrobeTest, OnlyThePreviewWearsWhatIsNotPaidFor)
{
    // One gold short of Hat1, which the 300 in the late ad's test does buy, and too few gems for
    // Hat6.
    Open(299, 199);
    for (const char* hat : {"Hat1", "Hat4", "Hat6"}) { // for gold, ads and gems
        Play(fmt::format("tap HatTab\ntap {}", hat));
        EXPECT_FALSE(Panel().btnBuyGold->Object().IsActive() && Panel().btnBuyGold->IsInteractable());
        // Called directly, past the state of the buttons, so each handler has to refuse by itself
        // what cannot be paid for or is not owned.
        Panel().BuyGoldButton();
        Panel().BuyGemButton();
        Panel().EquipButton();
    }
    EXPECT_EQ(Previewed(), Boy().With(Hat, 6));
    EXPECT_EQ(InWorld(), Boy());

    // Changing tabs drops the selection, so the buy button stays away until a hat is tapped again.
    Play("tap HairTab\ntap HatTab\nexpect hidden BuyGemButton\ntap Hat6\nexpect visible BuyGemButton");
    Panel().Close();
    Panel().SetInfo();
    EXPECT_EQ(Previewed(), Boy());
    EXPECT_EQ(std::pair(Profile().Gold, Profile().Gem), std::pair(299, 199));
}

TEST_F(WardrobeTest, ASetListsItsPiecesWhichComeOffAndGoBackOnWithIt)
{
    Open(3000);
    EXPECT_EQ(Listed(Premium), (std::vector{1, 2, 3}));
    Play("tap HatTab\ntap Hat3\ntap BuyGoldButton");
    // The bare tile comes first, then what is owned, then the rest by ID.
    EXPECT_EQ(Listed(Hat), (std::vector{0, 3, 1, 2, 4, 5, 6}));
    BuySet(1);
    // Hat 7 belongs to the set, so it is listed only once the set is owned.
    EXPECT_EQ(Listed(Hat), (std::vector{0, 7, 3, 1, 2, 4, 5, 6}));
    // Hat3 adds 2 and the set 20, and its hat, shirt and trousers add 5 each, 37 in all.
    EXPECT_EQ(Panel().unlockedCupPoint, 2 + 20 + 3 * 5);

    Play("tap HatTab\ntap Hat0\ntap EquipButton\nexpect hidden EquipButton");
    // Taking off one piece also ends the set's own mark, while the other two pieces stay on.
    EXPECT_EQ(InWorld(), Boy().With(Shirt, 7).With(Trousers, 7));
    BuySet(2);
    Play("tap Premium1");
    // Selecting the set previews only its mark. Equipping it brings all three pieces back, even
    // the hat that was taken off.
    EXPECT_EQ(Previewed(), Boy().With(Premium, 1));
    Play("tap EquipButton");
    EXPECT_EQ(InWorld(), Pirate());
}

TEST_F(WardrobeTest, ASetWhosePieceCameOffIsNotTickedAndIsOfferedToWearAgain)
{
    Open(3000);
    BuySet(1);
    // Kept as a reference, so the same tile is watched as its tick goes and comes back.
    const ShopSkinItem& set = playtest::Named("Premium1").Get<ShopSkinItem>();
    EXPECT_TRUE(set.selectingTick->IsActive());
    Play("tap HatTab\ntap Hat0\ntap EquipButton\ntap PremiumTab\ntap Premium1\nexpect visible EquipButton");
    EXPECT_FALSE(set.selectingTick->IsActive());
    EXPECT_EQ(Panel().hintText->Text(), "");

    Play("tap EquipButton\nexpect hidden EquipButton\nexpect text You're wearing this");
    EXPECT_TRUE(set.selectingTick->IsActive());
    EXPECT_EQ(InWorld(), Pirate());
}

TEST_F(WardrobeTest, AHairstyleIsTriedOnBareHeadedOnTheGirlsOwnHead)
{
    // False is the girl. Body and outfit are both set before Open, which starts the game.
    SelectAvatarPanel::SaveAvatar(false);
    Profile().characterType = CharacterType::GirlDefault;
    Open(30000);
    const Look girl = Look::Of(BodyType::Girl);
    Play("tap HatTab\ntap Hat3\ntap BuyGoldButton\ntap HairTab\ntap Hair3");
    // Trying a hairstyle takes the hat off the preview only, so the hair can be seen. In the world
    // the bought hat stays on.
    EXPECT_EQ(Previewed(), girl.With(Hat, Look::Bare).With(Hair, 3));
    EXPECT_EQ(InWorld(), girl.With(Hat, 3));
    Play("tap Hair2");
    EXPECT_EQ(Previewed(), girl.With(Hat, Look::Bare).With(Hair, 2));
    Play("tap HatTab\ntap Hat1");
    EXPECT_EQ(Previewed(), girl.With(Hat, 1));

    // Bought under the hat that is worn, it is still seen bare-headed until a hat is tried again.
    Play("tap HairTab\ntap Hair3\ntap BuyGoldButton\nexpect hidden BuyGoldButton");
    EXPECT_EQ(InWorld(), girl.With(Hat, 3).With(Hair, 3));
    EXPECT_EQ(Previewed(), girl.With(Hat, Look::Bare).With(Hair, 3));
    Play("tap HatTab\ntap Hat3");
    EXPECT_EQ(Previewed(), girl.With(Hat, 3).With(Hair, 3));

    // Hair, hats and sets have a picture for each body, and the tiles must show the girl's.
    for (const char* tile : {"Hair3", "Hat1", "Premium2"})
        EXPECT_TRUE(playtest::Named(tile).Get<ShopSkinItem>().icon->GetSprite().Name().ends_with("/Girl")) << tile;
}

TEST_F(WardrobeTest, ALateAdBuysTheItemItWasAskedFor)
{
    // With one ad already counted for each, a single further ad completes the purchase.
    Profile().ShopProfile.IncrementAdWatchCount(Hat, 4);
    Profile().ShopProfile.IncrementAdWatchCount(Hair, 4);
    Open(300);
    Play("tap HatTab\ntap Hat4\ntap BuyRewardButton\nexpect visible AdCard");
    // Moves the selection while the ad is on screen. The ad must still pay for Hat4, and the
    // preview must stay on Hat1.
    Panel().SetSelect(playtest::Named("Hat1").Get<ShopSkinItem>());
    Play("ad watch\nwait 0.2");
    EXPECT_EQ(InWorld(), Boy().With(Hat, 4));
    EXPECT_EQ(Previewed(), Boy().With(Hat, 1));

    Play("tap BuyGoldButton\ntap HairTab\ntap Hair4\ntap BuyRewardButton\nexpect visible AdCard");
    // This time the panel itself is closed before the ad pays, and the hair must be bought and
    // worn regardless.
    Panel().Close();
    Play("ad watch\nwait 0.2");
    EXPECT_EQ(InWorld(), Boy().With(Hat, 1).With(Hair, 4));
    EXPECT_EQ(Profile().CupPoint, 2 + 1 + 2);
}

TEST_F(WardrobeTest, UnknownOrUnwornRecordsGiveTheDefaultLook)
{
    // The first record is in use but names an ID with no row, and the second is owned but not in
    // use. Neither may change the look, and the unknown hat gets no tile.
    Prefs::SetString("Hat", R"([{"ID": 99, "Type": 2, "IsPurchased": true, "IsUsing": true}])");
    Prefs::SetString("Hair", R"([{"ID": 2, "Type": 1, "IsPurchased": true, "IsUsing": false}])");
    // The records went straight into the prefs, so the profile has to read them again.
    Profile().ShopProfile.Load();
    Open();
    EXPECT_EQ(InWorld(), Boy());
    EXPECT_EQ(Listed(Hat), (std::vector{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(WardrobeTest, TheCardFollowsTheProfileAndOneGainRaisesOneLevel)
{
    Profile().Exp = 20;
    Open(1234);
    const Label &level = *Panel().experienceBar->levelText, &experience = *Panel().experienceBar->expText;
    EXPECT_EQ(Panel()._txtGold->Text(), "1234");
    EXPECT_EQ(experience.Text(), "20/50");
    Profile().ChangeStrength(1.5f);
    EXPECT_EQ(Panel().strengthText->Text(), "6.5");

    Play("tap ShopPanel/OnChangeNameClicked\nwait 0.2\ntype Marlin\nwait 0.2");
    EXPECT_NE(Profile().PlayerName, "Player");
    EXPECT_EQ(Panel().inputName->Text(), Profile().PlayerName);

    // SetExp adds to what is there: 20 and 10 make 30. The wait gives the bar time to reach the
    // new value.
    Profile().SetExp(10);
    Play("wait 1");
    EXPECT_EQ(experience.Text(), "30/50");
    // Far more than the level needs, yet it raises one level and the bar starts again from 0, so
    // the surplus is not carried over.
    Profile().SetExp(500);
    Play("expect visible UILevelUp");
    EXPECT_EQ(Profile().Level, 2);
    EXPECT_EQ(level.Text(), "2");
    EXPECT_EQ(experience.Text(), fmt::format("0/{}", Profile().MaxExp));
}

TEST_F(WardrobeTest, ATabletGetsTheSmallerLayout)
{
    // Set before Open, so the panel is laid out for this screen from the start.
    Screen::SetSize(1024, 768);
    Open();
    EXPECT_EQ(Panel().panel->LocalScale(), Vec3(0.8f));
    EXPECT_EQ(Panel().playerRawImage->AnchoredPosition(), Vec2(-412, 115));
    // The tabs keep a finger's size on the smaller panel.
    for (const SceneObject* tab : Panel().tabRow->Object().Children())
        EXPECT_EQ(tab->Get<RectTransform>().Size() * 0.8f, Vec2(120));
    // The taller tabs take no room from the tiles: two rows of hats show whole.
    Play("tap HatTab");
    const ScrollView& hats = *Panel().ShopItems().at(AccessoryType::Hat).scrollRect;
    // Content no taller than its view means that the hats need no scrolling.
    EXPECT_LE(hats.Content().Size().y, hats.Rectangle().Size().y);
    Play("tap SkinTab\ntap Skin6\ntap ShopPanel/Close");
}

} // namespace
} // namespace Reelmoor
