/*
 * Moves the player through the real world by script and checks jumping, swimming, climbing, doors,
 * the camera rig and scenery switches. The fixture starts the game and clears its opening popup;
 * tests then teleport by name or use Place, which also resets the camera so that stick directions
 * are predictable. Results are read from the player, the camera rig and physics raycasts. Waits
 * are part of the conditions, as movement, doors and camera swings need time to settle.
 */
#include "art/terrain/SeaLevel.h"
#include "core/events/EventManager.h"
#include "data/SceneContract.h"
#include "data/events/GameplayEvents.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/CameraFoward.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/islands/Door.h"
#include "gameplay/player/PlayerAnimator.h"
#include "playtest/Names.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using playtest::Named;

class PlayerTest : public GameTest {
protected:
    PlayerTest() { Play("start\ndismiss"); }

    static Vec3 Position() { return ThePlayer().Object().Position(); }

    // With the camera behind, so that the stick's "up" is forward.
    void Place(Vec3 position, Vec3 forward)
    {
        ThePlayer().Object().SetPosition(position);
        ThePlayer().Object().SetForward(forward);
        // Comes after the move, so that the rig is set up from the new position and facing; the
        // two frames let it settle before a test pushes the stick.
        FollowPlayer::Instance()->SetInfo();
        RunFrames(2);
    }
};

TEST_F(PlayerTest, AJumpReachesItsHeightAndOnlyDoubleAllowsASecond)
{
    for (const JumpState state : {JumpState::Single, JumpState::Double}) {
        ThePlayer().jumpState = state;
        const float ground = Position().y;
        // After 0.35 s the player is near the top of the jump, where the height gained should
        // match jumpForce to within 0.25.
        Play("key Space\nwait 0.35");
        EXPECT_NEAR(Position().y - ground, ThePlayer().playerConfig.jumpForce, 0.25f);
        // Pressed in mid-air: it leaves the count at 1 for Single and raises it to 2 for Double.
        Play("key Space");
        EXPECT_EQ(ThePlayer().jumpCount, state == JumpState::Single ? 1 : 2);
        // Lets the player land before the next state measures its ground height.
        Play("wait 2");
        EXPECT_FALSE(ThePlayer().isJump);
    }
}

TEST_F(PlayerTest, WalkingOffThePierIsSwimmingUntilTheBeach)
{
    Play("teleport HomePortPier\nwait 0.5\nstick 0 1\nwait 2");
    EXPECT_TRUE(ThePlayer().isSwiming);
    EXPECT_NEAR(Position().y, SwimLevel, 0.1f);
    // Being in the water swaps the speed in the player's config, and walking ashore has to put the
    // normal speed back.
    EXPECT_EQ(ThePlayer().playerConfig.speed, Tables().gameConfig.swimmingSpeed);
    Play("stick 0 0\nwalk SpawnPoint");
    EXPECT_FALSE(ThePlayer().isSwimingIdle);
    EXPECT_EQ(ThePlayer().playerConfig.speed, Tables().gameConfig.normalSpeed);
}

TEST_F(PlayerTest, ASwimmerJustOffThePiersEndIsSeenOverTheDeck)
{
    Play("teleport HomePortPier\nwait 1\nstick 0 1\nwait 0.3\nstick 0 0\nwait 3");
    ASSERT_TRUE(ThePlayer().isSwimingIdle);
    const Vec3 eye = Camera::Main()->Object().Position();
    // Aims 0.8 below the look-at point, so that more than the very top of the swimmer has to be in
    // view.
    const Vec3 shoulders = ThePlayer().pointLookAt->Position() - axis::Up * 0.8f;
    // The ray ends at the camera, so nothing behind it counts, and it uses the layers that the
    // camera's own collision heeds.
    EXPECT_FALSE(physics::Raycast(shoulders, eye - shoulders, glm::distance(eye, shoulders),
                                  FollowPlayer::Instance()->CameraCollider()._layerMask))
        << "the deck hides the swimmer";
}

TEST_F(PlayerTest, ASwimmerClimbsTheNetBackOntoThePier)
{
    const Vec3 pier = Named("HomePortPier").Position();
    // In the water 4 units off the pier and facing back towards it.
    Place({pier.x, SwimLevel + 0.1f, pier.z + 4}, -axis::Forward);
    Play("stick 0 1\nwait 2");
    EXPECT_NEAR(Position().y, pier.y, 0.2f);
    EXPECT_FALSE(ThePlayer().isSwimingIdle);
}

TEST_F(PlayerTest, AHousePushesTheCameraInButABoothDoesNot)
{
    // The camera sits on the negative z axis of its parent, so the sign is turned to give a
    // length.
    const auto boomLength = [] { return -Camera::Main()->Object().LocalPosition().z; };
    const SceneObject& customer = Named("FishBuyer");
    Place(customer.Position(), -customer.Forward());
    Play("wait 0.5");
    EXPECT_GT(boomLength(), 6);
    Place({1, 6.1f, -41}, axis::Forward);
    Play("wait 0.5");
    EXPECT_LT(boomLength(), 3);
}

TEST_F(PlayerTest, StairsAndTheLadderLeadUp)
{
    // The climb starts at a height of 3.2 and has to pass 5.5.
    Place({0, 3.2f, -14}, -axis::Forward);
    Play("stick 0 1\nwait 2.5\nstick 0 0");
    EXPECT_GT(Position().y, 5.5f);

    const SceneObject& ladder = Named("LighthouseLadder");
    const Bounds rungs = ladder.Get<BoxCollider>().WorldBounds();
    Place(ladder.Position() + Vec3(0, 0.5f, -1.5f), axis::Forward);
    driver->SetStick({0, 1});
    int climbingFrames = 0, frozenFrames = 0;
    // The predicate also counts, on each call, the samples spent on the ladder and those in which
    // the animator stood still.
    EXPECT_TRUE(driver->RunUntil(
        [&] {
            if (ThePlayer().stateMove == StateMove::ladder) {
                ++climbingFrames;
                frozenFrames += ThePlayer().playerAnimator->animator->Speed() == 0;
            }
            // Standing within 1 unit of the collider's top is the goal; height alone would also
            // accept a player still hanging on the rungs.
            return ThePlayer().isGrounded && Position().y > rungs.max.y - 1;
        },
        8))
        << Position().y << " of " << rungs.max.y;
    // Guards the next check, which would pass trivially if the ladder state were never entered.
    EXPECT_GT(climbingFrames, 30);
    EXPECT_EQ(frozenFrames, 0) << "the climb plays while the player rises";
}

TEST_F(PlayerTest, ADoorOpensForEachEntryAndClosesByItselfOnAPlayerWhoStays)
{
    const Door& door = *Scene::Current().Find<Door>(SceneObject::Search::ActiveOnly);
    const SceneObject& frame = door.Object();
    // Folds the angle first, so a hinge at 270 degrees counts as 90 open and either swing
    // direction will do.
    const auto openness = [&] { return std::abs(DeltaAngle(0, door.hinge->LocalEulerAngles().y)); };
    const Vec3 doorway = frame.Get<BoxCollider>().WorldBounds().Center();
    // One spot to the side, one in the middle and one further along, since the player may stop
    // anywhere in the doorway.
    for (const Vec3 spot : {doorway + frame.Right() * 0.9f, doorway, doorway + frame.Forward() * 1.2f}) {
        SCOPED_TRACE(testing::PrintToString(spot - doorway));
        // Leaves the doorway long enough for the door to be shut again, which makes the next
        // placement a new entry.
        Play("teleport SpawnPoint\nwait 4");
        Place(spot, -frame.Right());
        Play("wait 1");
        EXPECT_NEAR(openness(), 90, 1);
        Play("wait 3");
        EXPECT_NEAR(openness(), 0, 1);
        EXPECT_FALSE(driver->RunUntil([&] { return openness() > 1; }, 5)) << "only a new entry opens it again";
        // The closing door must not have shoved the player away from the spot.
        EXPECT_THAT(Position(), IsNear(spot, 1.5f));
    }
}

TEST_F(PlayerTest, ADragTurnsTheCameraAndThePitchStopsAtItsLimits)
{
    const FollowPlayer& rig = *FollowPlayer::Instance();
    // Long enough to run into the lower limit. It has no sideways part, so the yaw measured below
    // comes only from the 100 of the second drag.
    driver->Drag({700, 250}, {0, 400});
    EXPECT_NEAR(rig.Object().EulerAngles().x, rig.minY, 0.1f);
    driver->Drag({700, 650}, {100, -450});
    EXPECT_NEAR(rig.Object().EulerAngles().x, rig.maxY, 0.1f);
    EXPECT_NEAR(rig.Object().EulerAngles().y, 100 * rig.speedRotate, 3);

    // The name over the player's head has turned with it.
    RunFrames(2);
    // The component that faces the camera sits on the label's object or one of its ancestors, and
    // that object is the one that turns.
    SceneObject& tag = ThePlayer().name->Object().FindInParents<CameraFoward>()->Object();
    EXPECT_THAT(tag.Forward(), IsNear(Camera::Main()->Object().Forward(), 0.01f));
    // With the camera at rest, a turn from anything else is still undone.
    tag.SetLocalEulerAngles({0, 40, 0});
    RunFrames(1);
    EXPECT_THAT(tag.Forward(), IsNear(Camera::Main()->Object().Forward(), 0.01f));
}

TEST_F(PlayerTest, InANarrowRoomTheCameraKeepsOutOfTheWallsAndOffThePlayer)
{
    // Inside the Volcano shrine, turning round.
    Play("teleport NPC_9\nwait 1\nteleport DoorFrame\nstick 0 -1\nwait 0.25\nstick 0 0\nwait 1.5");
    const CameraCollider& boom = FollowPlayer::Instance()->CameraCollider();
    // Looks, drags the view round and lets it settle, five times over, so that walls are met from
    // several sides.
    for (int turn = 0; turn < 5; ++turn) {
        const Vec3 eye = Camera::Main()->Object().Position(), subject = ThePlayer().pointLookAt->Position();
        const float apart = glm::distance(eye, subject);
        EXPECT_FALSE(physics::Raycast(subject, eye - subject, apart, boom._layerMask)) << "a wall hides it " << turn;
        // Pulling in to avoid a wall must not bring the camera right up to the player.
        EXPECT_GT(apart, 1.2f) << turn;
        Play("drag TouchField 400 0\nwait 1.5");
    }
}

// Walking back out of the Volcano shrine's corner, the camera swings round by itself; the walk goes on the way the
// stick was pushed, and only the next push takes the new view.
TEST_F(PlayerTest, ACameraThatTurnsByItselfDoesNotBendAWalkUnderWay)
{
    // Backs into the shrine's corner and turns the view in three separate drags, so that the walk
    // out starts with the camera hemmed in.
    Play("teleport NPC_9\nwait 1\nteleport DoorFrame\nstick 0 -1\nwait 0.25\nstick 0 0\nwait 1.5");
    Play("drag TouchField 200 0\nwait 1.5\ndrag TouchField 200 0\nwait 1.5\ndrag TouchField 200 0\nwait 1.5");
    Play("stick 0 1\nwait 1.2\nstick 0 0\nwait 1");
    const CameraCollider& boom = FollowPlayer::Instance()->CameraCollider();
    const auto yaw = [] { return ThePlayer().Object().EulerAngles().y; };
    Play("stick 0 -1\nwait 0.1");
    // Taken 0.1 s into the push, when the player has already turned to the walking direction.
    const float turnedAtPush = boom.Turned(), held = yaw();
    float turnedMost = 0;
    for (int sample = 0; sample < 10; ++sample) {
        Play("wait 0.1");
        turnedMost = std::max(turnedMost, std::abs(boom.Turned() - turnedAtPush));
        // The heading may vary by 2 degrees at most while the stick is held, however far the
        // camera swings.
        EXPECT_NEAR(DeltaAngle(held, yaw()), 0, 2) << sample;
    }
    // A steady heading proves nothing unless the camera really turned.
    ASSERT_GT(turnedMost, 60) << "the camera swung round meanwhile";

    // Letting go ends the walk. The same stick direction is then read against the turned camera
    // and must give a clearly different heading.
    Play("stick 0 0\nwait 0.5\nstick 0 -1\nwait 0.2");
    EXPECT_GT(std::abs(DeltaAngle(held, yaw())), 30) << "a new push walks in the new view";
}

TEST_F(PlayerTest, AFocusStopsARunningPlayerAndGivesTheViewBack)
{
    // The stick stays pushed into the focus, so it is the focus that has to stop the player.
    Play("stick 0 -1\nwait 0.3");
    Raise(FocusCameraEvent{.target = Named("FishBuyer"), .lookAt = Named("RodTrader")});
    RunFrames(3);
    const Vec3 frozenAt = Position();
    Play("wait 1\nstick 0 0\nexpect hidden Joystick");
    EXPECT_THAT(Position(), IsNear(frozenAt, 0.05f));
    EXPECT_THAT(Camera::Current()->Object().Position(), IsNear(Named("FishBuyer").Position()));
    // The close-up leaves the player's layer out of what it draws.
    EXPECT_FALSE(Camera::Current()->cullingMask & MaskOf(layers::Player));

    Raise(OutFocusCameraEvent{});
    Play("wait 0.6");
    EXPECT_EQ(Camera::Current(), Camera::Main());
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(PlayerTest, ACloseUpTakenInMidJumpComesDownWithThePlayer)
{
    // Opens the inventory 0.3 s into the jump, while the player is still in the air.
    Play("key Space\nwait 0.3\ntap OnInventoryClick\nwait 1.5");
    EXPECT_FALSE(ThePlayer().isJump);
    // The close-up has to end at the target's height after landing, not where the target was when
    // the inventory opened.
    EXPECT_NEAR(Camera::Current()->Object().Position().y, ThePlayer().cameraTarget->Position().y, 0.1f);
}

TEST_F(PlayerTest, EnteringAnIslandOrTheHomeAreaSwitchesTheScenery)
{
    Play("teleport SnowPeakPier\nwait 0.3\nexpect hidden Parent\nexpect visible Parent1\nexpect visible A* Snow");
    EXPECT_EQ(Controller().CurrentIsland(), MapType::SnowPeak);
    Play("teleport HouseEntry\nwait 0.3\nexpect hidden Parent1\nexpect visible RewardedObject");
    // The home area changes the scenery but not the current island, which stays the last one
    // entered.
    EXPECT_EQ(Controller().CurrentIsland(), MapType::SnowPeak);
}

} // namespace
} // namespace Reelmoor
