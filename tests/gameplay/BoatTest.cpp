/*
 * Drives a running game with scripted input to check how a boat is summoned, boarded, sailed and
 * left. The fixture starts play with the boat slot chosen; Summon throws a boat, and Board walks
 * from the pier to the helm by way of Summon. The tests then compare the live player and boat with
 * the config tables, so those about riding have to call Board first.
 */
#include "art/terrain/SeaLevel.h"
#include "gameplay/boats/BoatController.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class BoatTest : public GameTest {
protected:
    BoatTest() { Play("start\ndismiss\ntap BoatSlot"); }

    void Summon() { Play("tap GameplayPanel/ThrowBoat\nwait 3.5"); }

    void Board()
    {
        Play("teleport HomePortPier\nwait 0.5");
        Summon();
        driver->SetStick({0, 1});
        // The stick stays pushed until GetInBoat turns true, for 5 s at most. A failed ASSERT
        // leaves Board alone, not the test that called it.
        ASSERT_TRUE(driver->RunUntil([] { return ThePlayer().GetInBoat(); }, 5));
        driver->SetStick({});
        Play("tap UIDriveBoat/OnUseBoat\nwait 0.5\nexpect hidden UIDriveBoat");
    }
};

TEST_F(BoatTest, EveryBoatFloatsOffThePierAndReplacesTheLast)
{
    Play("teleport HomePortPier\nwait 0.5");
    for (const BoatType type : EnumValues<BoatType>) {
        if (type == BoatType::Default)
            continue;
        Profile().boatType = type;
        Summon();
        const auto boats = Scene::Current().FindAll<BoatController>(SceneObject::Search::ActiveOnly);
        // Asserted rather than expected, because boats[0] is read next. A count of 2 would mean
        // that the previous type's boat was still out.
        ASSERT_EQ(boats.size(), 1u) << EnumName(type);
        EXPECT_NEAR(boats[0]->Object().Position().y, SeaLevel, 0.05f) << EnumName(type);
    }
}

TEST_F(BoatTest, ABoatThrownOntoLandVanishesWithAHint)
{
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
    // Distance over the 3 s of stick gives units per second; the tolerance of 1 leaves room for
    // starting and stopping.
    EXPECT_NEAR(glm::distance(start, player.Object().Position()) / 3,
                Tables().gameConfig.boatSpeedDict.at(BoatType::Raft), 1);
    EXPECT_THAT(Controller().boatPlayerSpawn->Object().Position(),
                IsNear(Flattened(player.Object().Position()) + axis::Up, 0.01f));
    EXPECT_FALSE(player.isSwimingIdle);

    Play("tap OnSettingClick\nkey Space\ndismiss");
    EXPECT_TRUE(player.IsOnBoat()) << "a key reached the game through a popup";

    Play("key Space\nwait 2");
    EXPECT_TRUE(player.isSwimingIdle && !player.IsOnBoat());
    ThePlayer().UsedBoat();
    EXPECT_TRUE(player.IsOnBoat());
}

TEST_F(BoatTest, GoingHomeLeavesTheBoatAtSea)
{
    Board();
    Play("tap GoToHouse\nwait 1");
    // Home must be far from the mooring, so a boat that came along with the player would fail
    // here.
    EXPECT_GT(glm::distance(Controller().boatPlayerSpawn->Object().Position(), ThePlayer().Object().Position()), 50);
    EXPECT_EQ(ThePlayer().playerConfig.speed, Tables().gameConfig.normalSpeed);
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(BoatTest, TheShoreEndsTheRide)
{
    Board();
    Play("walk SpawnPoint");
    EXPECT_FALSE(ThePlayer().IsOnBoat());
    EXPECT_TRUE(PlayerIsFree());
}

} // namespace
} // namespace Reelmoor
