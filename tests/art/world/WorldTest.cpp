/*
 * Builds the world for a test, puts a physics body at the spawn point and drives it from place to
 * place to show that the map can be crossed. RunTo steers the body by velocity one frame at a
 * time, so walls, slopes and water act on it through the physics, while Walker records the tags of
 * the volumes it enters. Raycasts check what a walk can't show, such as the water below a pier or
 * the boundary round the sea. Within a test, a leg starts where the one before it ended unless the
 * player is placed anew.
 */
#include "art/world/World.h"

#include "art/terrain/SeaLevel.h"
#include "data/CollisionRules.h"
#include "data/SceneContract.h"
#include "engine/base/Enum.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

using testing::ElementsAre;

// Notes the tagged volumes it enters.
class Walker : public Component, public ContactListener {
public:
    std::vector<std::string> entered;

    void OnTriggerEnter(const Contact& contact) override
    {
        // Only a repeat of the last tag is dropped: Map, Map, Home is kept as Map, Home, but Map,
        // Home, Map keeps all three. Untagged volumes leave no entry.
        if (!contact.tag.empty() && (entered.empty() || entered.back() != contact.tag))
            entered.emplace_back(contact.tag);
    }
};

class WorldTest : public EngineTest {
protected:
    WorldTest()
    {
        ApplyCollisionRules();
        // The root stays inactive until the world is built and the player has its layer, position
        // and capsule, so nothing below it is active half assembled.
        root.SetActive(false);
        places = BuildWorld(root);
        player.SetLayer(layers::Player);
        player.SetPosition(places.spawnPoint->Position());
        body.freezeRotation = body.walks = true;
        auto& capsule = player.Add<CapsuleCollider>();
        capsule.center = axis::Up;
        capsule.friction = 0;
        root.SetActive(true);
    }

    // Throws instead of returning null, so a missing name ends the test with a message that gives
    // the name. With duplicates, the first in Subtree order is taken.
    SceneObject& Named(std::string_view name, SceneObject& within)
    {
        for (SceneObject* object : within.Subtree())
            if (object->Name() == name)
                return *object;
        throw std::runtime_error(fmt::format("there is no {}", name));
    }

    // In a straight line, at the player's pace. False when something is in the way.
    bool RunTo(Vec3 target)
    {
        constexpr float speed = 12;
        const auto ahead = [&] { return Flattened(target - player.Position()); };
        // The budget is one and a half times what the distance needs at 60 frames a second, plus
        // 30 frames. For 60 units that is 60 / 12 * 90 + 30 = 480 frames, where an unhindered run
        // takes 300.
        for (int left = int(glm::length(ahead()) / speed * 90) + 30; left > 0; --left) {
            // Distance is measured flat, so a target above or below the player still counts as
            // reached. A frame moves the body about 0.2 units, too little to jump over the 0.4
            // radius.
            if (glm::length(ahead()) < 0.4f)
                return true;
            // The vertical speed is carried over; overwriting it would cancel gravity and the push
            // of slopes and water.
            body.SetVelocity(Normalized(ahead()) * speed + axis::Up * body.Velocity().y);
            RunFrames();
        }
        return false;
    }

    // The order of these members matters: each initializer down to walker uses one declared before
    // it. places is filled later, in the constructor's body.
    SceneObject& root = SceneObject::Create("World");
    SceneObject& player = root.AddChild("Player");
    Rigidbody& body = player.Add<Rigidbody>();
    Walker& walker = player.Add<Walker>();
    WorldPlaces places;
};

TEST_F(WorldTest, TheHouseIsAWalkAwayAndNothingVanishesThere)
{
    const IslandPlaces& home = places.Island(MapType::HomePort);
    const auto isSeenFromAfar = [&](const IslandPlaces& island) {
        return Named("DistantForm", *island.root->Parent()).IsActive();
    };
    const Vec3 house = places.house.entry->Position(), bridge = house + axis::Right * 56.f;
    ASSERT_TRUE(RunTo(bridge) && RunTo(house));
    std::erase(walker.entered, tags::StopBoat);
    EXPECT_THAT(walker.entered, ElementsAre(tags::Map, tags::Home));

    // What the game does in the home area.
    home.root->SetActive(false);
    places.homeArea->SetActive(true);
    // The player stands at the house when the island's root goes and the home area takes over. A
    // second at rest shows that there is still ground at the same height.
    body.SetVelocity({});
    RunSeconds(1);
    EXPECT_NEAR(player.Position().y, house.y, 0.2f);
    for (const IslandPlaces& island : places.islands)
        EXPECT_EQ(isSeenFromAfar(island), &island != &home);

    ASSERT_TRUE(RunTo(bridge));
    std::erase(walker.entered, tags::StopBoat);
    EXPECT_EQ(walker.entered.back(), tags::Map) << "which brings the island back";
    places.homeArea->SetActive(false);
    RunFrames();
    EXPECT_TRUE(isSeenFromAfar(home));
}

TEST_F(WorldTest, EveryIslandIsReachedFromTheSeaAndNobodyLeavesIt)
{
    for (const IslandPlaces& island : places.islands) {
        SCOPED_TRACE(EnumName(island.island));
        island.root->SetActive(true);
        const SceneObject& pier = *island.pier;
        const auto cast = physics::Raycast(pier.TransformPoint({0, 1, 4}), -axis::Up, 9);
        EXPECT_TRUE(cast && cast->object->HasTag(tags::Water));

        // Off the end of the pier, round it, up the beach and out along the deck again.
        player.SetPosition(pier.Position());
        ASSERT_TRUE(RunTo(pier.TransformPoint({0, 0, 12})) && RunTo(pier.TransformPoint({-9, 0, 10})));
        EXPECT_NEAR(player.Position().y, SwimLevel, 0.1f);
        // Forgets what was entered on the way out, so the next leg must meet exactly one kind of
        // tagged volume between the sea and the beach.
        walker.entered.clear();
        ASSERT_TRUE(RunTo(pier.TransformPoint({-8, 0, -33})));
        EXPECT_THAT(walker.entered, ElementsAre(tags::StopBoat));
        // RunTo doesn't steer round obstacles, so the way back onto the deck is split into short
        // straight legs.
        ASSERT_TRUE(RunTo(pier.TransformPoint({-3, 0, -35})) && RunTo(pier.TransformPoint({-3, 0, -37})) &&
                    RunTo(pier.TransformPoint({0, 0, -38})) && RunTo(pier.Position()));
        EXPECT_NEAR(player.Position().y, pier.Position().y, 0.1f);
    }
    for (const Vec3 direction : {axis::Right, -axis::Right, axis::Forward, -axis::Forward})
        EXPECT_TRUE(physics::Raycast({200, SeaLevel, 200}, direction, 1000, MaskOf(layers::Boundary)));
}

TEST_F(WorldTest, StairsAndLaddersSuitThePlayersProbes)
{
    // The high ray must never take the flight for a wall, and the low one must find it.
    constexpr float stepHeight = 0.6f, rayLength = 2;
    const SceneObject& firstStep = Named("Stair", root);
    const Vec3 up = firstStep.Forward();
    player.SetPosition(firstStep.Position() - up * 1.5f);
    EXPECT_TRUE(physics::Raycast(player.Position() + axis::Up * 0.05f, up, rayLength, MaskOf(layers::Stair)));
    // Tries the high ray again at each metre of the climb, from 0.65 above the feet, because a
    // flight could pass at its foot and still fail further up.
    for (int metres = 0; metres <= 16; ++metres) {
        ASSERT_TRUE(RunTo(firstStep.Position() + up * float(metres))) << metres;
        const Vec3 high = player.Position() + axis::Up * (0.05f + stepHeight);
        EXPECT_FALSE(physics::Raycast(high, up, rayLength, MaskOf(layers::Stair))) << metres;
    }
    EXPECT_NEAR(player.Position().y - firstStep.Position().y, 3, 0.2f);

    const SceneObject& ladder = Named("LighthouseLadder", *places.Island(MapType::HomePort).root->Parent());
    const Bounds rungs = ladder.Get<BoxCollider>().WorldBounds();
    player.SetPosition(ladder.Position() + Vec3(0, 0.4f, -3));
    // The result is left unused, since the ladder itself may stop the run short of its target.
    RunTo(ladder.Position());
    // Climbs until a ray from the feet no longer meets the ladder, which means that the feet are
    // above its top. The 600 frames keep a stuck climb from looping for ever.
    for (int left = 600; left > 0 && physics::Raycast(player.Position(), axis::Forward, 0.6f, MaskOf(layers::Ladder));
         --left) {
        body.SetVelocity(axis::Up * 4.f);
        RunFrames();
    }
    ASSERT_TRUE(RunTo(ladder.Position() + axis::Forward * 1.5f));
    body.SetVelocity({});
    RunSeconds(1.5);
    EXPECT_NEAR(player.Position().y, rungs.max.y, 0.1f) << "on the lighthouse's gallery";
}

} // namespace
} // namespace Reelmoor
