/*
 * Plays the first choice of a body, which comes up after an ad card, and checks the stored gender,
 * the model in the world and the return of the HUD. One test taps the button and goes on to a
 * relaunch and an outfit, the other calls the item's Select directly.
 */
#include "art/characters/Person.h"
#include "engine/storage/Prefs.h"
#include "gameplay/player/PlayerAnimator.h"
#include "playtest/Names.h"
#include "shop/outfits/PlayerPreviewManager.h"
#include "shop/outfits/SelectAvatarPanel.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class SelectAvatarTest : public GameTest {
protected:
    void WaitForTheChoice()
    {
        // The card comes up by itself after a while, so the wait polls for it, and the script can
        // then skip that ad.
        driver->RunUntil([] { return playtest::FindNamed("AdCard") != nullptr; }, 20);
        Play("ad skip\nexpect visible SelectAvatarPanel\nexpect hidden GameplayPanel\nexpect hidden MoneyPanel");
    }

    // Of the model that is both shown and animated.
    static std::string Costume()
    {
        const SceneObject& model = ThePlayer().playerAnimator->animator->Object();
        // A model that is not shown gives "hidden", which matches no costume, so the comparison in
        // the test fails.
        return model.IsActive() ? model.Get<Person>().CurrentLook().costume : "hidden";
    }
};

TEST_F(SelectAvatarTest, TheGirlIsChosenOnceAndAnOutfitMaySwitchTheModel)
{
    WaitForTheChoice();
    Play("tap SelectGirl\nexpect pref AvtSelected 1\nexpect pref Gender 0\nexpect visible MoneyPanel");
    EXPECT_EQ(Costume(), "GirlDefault");
    EXPECT_TRUE(PlayerIsFree());

    Relaunch(); // which would pick the boy if asked
    EXPECT_EQ(Costume(), "GirlDefault");
    Controller().playerShopManager->LoadSkin(CharacterType::ThunderPumkin);
    EXPECT_EQ(Costume(), "ThunderPumkin");
    // False stands for the girl, stored as 0. Wearing an outfit that uses the other model must not
    // rewrite that choice.
    EXPECT_FALSE(SelectAvatarPanel::GetSavedGender());
}

TEST_F(SelectAvatarTest, AGenderButtonDressesThatBodyAndGivesTheHudBack)
{
    WaitForTheChoice();
    playtest::Named("SelectGirl").Get<SelectAvatarItem>().Select();
    Play("expect pref Gender 0\nexpect hidden SelectAvatarPanel");
    EXPECT_EQ(Costume(), "GirlDefault");
    EXPECT_TRUE(PlayerIsFree());
}

} // namespace
} // namespace Reelmoor
