/*
 * Plays the boat through scripted input: summoning, boarding, sailing, fishing from the deck, and
 * the ways a ride ends. The fixture starts play with the boat slot chosen, Summon throws a boat,
 * and Board leaves the player at the helm with the boarding button gone. The tests then read the
 * shared live state of player, controller, camera and UI, and many end with PlayerIsFree to show
 * that no mode was left holding the controls.
 */
#include "art/terrain/SeaLevel.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/UIManager.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/camera/FocusCamera.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "playtest/Names.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class BoatTest : public GameTest {
protected:
    BoatTest() { Play("start\ndismiss\ntap BoatSlot"); }

    // The wait outlasts the throw, so that the boat is already afloat when a test looks for it.
    void Summon() { Play("tap GameplayPanel/ThrowBoat\nwait 3.5"); }

    void Board() { Play("teleport HomePortPier\nboard\nwait 0.5\nexpect hidden UIDriveBoat"); }
};

TEST_F(BoatTest, EveryBoatFloatsOffThePierAndReplacesTheLast)
{
    Play("teleport HomePortPier\nwait 0.5");
    for (const BoatType type : EnumValues<BoatType>) {
        if (type == BoatType::Default)
            continue;
        // The type is read from the profile when the boat is thrown, so it has to be set before
        // Summon.
        Profile().boatType = type;
        Summon();
        const auto boats = Scene::Current().FindAll<BoatController>(SceneObject::Search::ActiveOnly);
        ASSERT_EQ(boats.size(), 1u) << EnumName(type);
        EXPECT_NEAR(boats[0]->Object().Position().y, SeaLevel, 0.05f) << EnumName(type);
    }
}

TEST_F(BoatTest, ABoatThrownOntoLandVanishesWithAHint)
{
    // Turned about from the way the player faces at the start, the throw comes down on land.
    ThePlayer().Object().SetForward(-axis::Forward);
    Play("tap GameplayPanel/ThrowBoat\nexpect visible boatText\nwait 0.5");
    EXPECT_FALSE(Controller().boatPlayerSpawn);
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(BoatTest, TheRiderSailsAtTheBoatsSpeedAndCanJumpOffAndOnAtSea)
{
    Board();
    const Player& player = ThePlayer();
    const Vec3 start = player.Object().Position();
    Play("stick 0 1\nwait 3\nstick 0 0\nwait 0.1");
    EXPECT_NEAR(glm::distance(start, player.Object().Position()) / 3,
                Tables().gameConfig.boatSpeedDict.at(BoatType::Raft), 1);
    // The boat keeps under its rider: same x and z, with its height fixed at one unit up whatever
    // the rider's own.
    EXPECT_THAT(Controller().boatPlayerSpawn->Object().Position(),
                IsNear(Flattened(player.Object().Position()) + axis::Up, 0.01f));
    EXPECT_FALSE(player.isSwimingIdle);

    Play("tap OnSettingClick\nkey Space\ndismiss");
    EXPECT_TRUE(player.IsOnBoat()) << "a key reached the game through a popup";

    Play("key Space\nwait 2");
    EXPECT_TRUE(player.isSwimingIdle && !player.IsOnBoat());
    const BoatController& boat = *Controller().boatPlayerSpawn;
    // Both heights are flattened away, since a swimmer straight below the deck would otherwise
    // gain distance from depth alone. A hull with a beam of 4 would need more than 2 units between
    // them.
    EXPECT_GT(glm::distance(Flattened(player.Object().Position()), Flattened(boat.Object().Position())), boat.beam / 2)
        << "the swimmer came up inside the hull";
    ThePlayer().UsedBoat();
    EXPECT_TRUE(player.IsOnBoat());
}

TEST_F(BoatTest, TheShoreEndsTheRide)
{
    Board();
    Play("walk SpawnPoint");
    EXPECT_FALSE(ThePlayer().IsOnBoat());
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(BoatTest, TheRiderCanFishAndSailOn)
{
    Board();
    // The stick is let go before the cast, so the turn begins from a boat at rest and away from
    // the pier.
    Play("stick 0 1\nwait 1\nstick 0 0\nwait 0.1\nfish 1\ndismiss");
    EXPECT_TRUE(PlayerIsFree());
    EXPECT_TRUE(ThePlayer().IsOnBoat());
}

TEST_F(BoatTest, TheBagsCloseUpSeesTheRiderThroughTheSailUntilItCloses)
{
    Board();
    const auto boat = ThePlayer()._boatController->Object().FindAllInChildren<MeshRenderer>();
    const Camera& closeUp = *UI().focusCamera->focusCamera;
    // Counts anew at each call over the renderers gathered once above, so the same lambda serves
    // for the open and the closed bag.
    const auto sheer = [&] { return std::ranges::count_if(boat, &MeshRenderer::isSheer); };
    Play("tap GameplayPanel/OnInventoryClick\nwait 1");
    EXPECT_GT(closeUp.clearDistance, 2);
    // The whole boat has to turn sheer, not just the sail, hence a comparison with the full number
    // of renderers.
    EXPECT_EQ(sheer(), std::ssize(boat));

    Play("dismiss\nwait 1");
    EXPECT_EQ(closeUp.clearDistance, 0);
    EXPECT_EQ(sheer(), 0) << "the follow camera would see through the boat";
}

TEST_F(BoatTest, GoingHomeLeavesTheBoatAndTheLineBehind)
{
    Board();
    Play("tap RodSlot\npress GameplayPanel/ThrowBait\nwait 1\nrelease\nwait 1");
    // Without a line in the water, the later check that fishing has ended would pass for nothing.
    ASSERT_TRUE(ThePlayer().playerFishing->IsFishing());
    // Taken before leaving, because it is the boat's place at this moment that must still hold
    // afterwards.
    const Vec3 mooring = Controller().boatPlayerSpawn->Object().Position();

    Play("tap GoToHouse\nwait 1\nexpect hidden UIDriveBoat");
    EXPECT_THAT(ThePlayer().Object().Position(), IsNear(playtest::Named("HouseEntry").Position(), 0.5f));
    EXPECT_THAT(Controller().boatPlayerSpawn->Object().Position(), IsNear(mooring, 0.1f));
    EXPECT_FALSE(ThePlayer().IsOnBoat() || ThePlayer().playerFishing->IsFishing());
    EXPECT_EQ(ThePlayer().playerConfig.speed, Tables().gameConfig.normalSpeed);
    EXPECT_FALSE(UI().gameplayPanel->ThrowBoat->IsActive()) << "it would lie over the cast button";
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(BoatTest, AFishHookedAtOneIslandIsLetGoAtTheNext)
{
    Play("teleport HomePortPier\nwait 0.5\ntap RodSlot\npress GameplayPanel/ThrowBait\nwait 1\nrelease");
    // The teleport has to interrupt a fight and not merely a wait for a bite, so the test goes on
    // once reeling has begun.
    ASSERT_TRUE(driver->RunUntil([] { return ThePlayer().playerFishing->IsReeling(); }, 5));
    Play("teleport CoconutIslePier");
    EXPECT_TRUE(PlayerIsFree());
    // A full turn at the new pier shows that nothing of the abandoned fight blocks the next cast.
    Play("pier\nfish 1");
}

} // namespace
} // namespace Reelmoor
