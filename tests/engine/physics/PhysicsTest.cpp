/*
 * Runs small physics scenes for a set time and checks where bodies end up, which contacts they
 * report and what rays and overlap checks find. Place and Walker build the colliders, Drive or the
 * frame runner moves time on, and a Recorder added to an object turns its contacts into strings
 * that a test compares with a whole list. Several later tests put the same question twice, or in
 * two ways, because the answer must not depend on how it was reached. Three tests compare end
 * positions bit for bit, so they also notice a change in the arithmetic or order of solving.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "support/Ground.h"

namespace Reelmoor {
namespace {

using testing::ElementsAre;

// A component that is also a contact listener, so adding it to an object is enough to hear that
// object's contacts. The strings keep the order of arrival and the other side's tag, which lets
// one list comparison catch a missing, doubled or misplaced event.
class Recorder : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Contact& contact) override { events.push_back("hit " + contact.tag); }
    void OnCollisionExit(const Contact& contact) override { events.push_back("parted " + contact.tag); }
    void OnTriggerEnter(const Contact& contact) override { events.push_back("in " + contact.tag); }
    // Stays come again and again while two shapes overlap, so they are only counted; in the event
    // list they would bury the entries and exits.
    void OnTriggerStay(const Contact&) override { ++stays; }
    void OnTriggerExit(const Contact& contact) override { events.push_back("out " + contact.tag); }

    std::vector<std::string> events;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    // Spawns an object with one collider and gives it its tag, layer and place. Sizes stay at
    // their defaults, which the distances expected below bear out: a box of side 1 and a sphere of
    // radius 0.5. A caller that wants another shape sets it on the returned reference before
    // running any frames.
    template <class Shape>
    Shape& Place(const std::string& tag, Vec3 position, int layer = 0)
    {
        Shape& shape = Spawn<Shape>();
        shape.Object().SetTag(tag);
        shape.Object().SetLayer(layer);
        shape.Object().SetPosition(position);
        return shape;
    }

    // Builds an upright character whose position is at its feet: the capsule's centre is 1 above
    // it, and a walker standing on ground at height 0 comes to rest with y close to 0. Having no
    // friction, it is not held on a slope by its capsule's grip.
    Rigidbody& Walker(Vec3 position)
    {
        auto& capsule = Place<CapsuleCollider>("Walker", position);
        capsule.radius = 0.4f;
        capsule.center = {0, 1, 0};
        capsule.friction = 0;
        auto& body = capsule.Object().Add<Rigidbody>();
        // Freezing rotation keeps the capsule from toppling, and the flag for walking marks the
        // body as one that climbs steps and holds its place on slopes.
        body.freezeRotation = body.walks = true;
        return body;
    }

    // As a character's movement does: every frame sets the facing and the horizontal velocity.
    void Drive(Rigidbody& body, Vec3 velocity, float seconds, const std::function<void(Vec3)>& check = [](Vec3) {})
    {
        // Counts 60 frames to a second, so 0.1 seconds is 6 frames. The check sees the position
        // after each frame has run.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            body.Object().SetForward(velocity);
            // Only x and z are replaced. The body's own vertical speed is read back and kept, so
            // falling goes on and a jump set once before the call is not wiped out by the first
            // frame.
            body.SetVelocity({velocity.x, body.Velocity().y, velocity.z});
            RunFrames();
            check(body.Object().Position());
        }
    }
};

TEST_F(PhysicsTest, AWalkerKeepsItsPaceAndTheGroundOverHillsAndStandsStillOnThem)
{
    const auto hills = [](float x, float z) { return 1.5f * std::sin(x * 0.4f) + 0.3f * std::sin(z * 0.5f); };
    AddGround(GroundMesh({600, -5}, {660, 20}, hills));
    Rigidbody& body = Walker({602, hills(602, 0) + 0.2f, 0});
    // Lets the walker drop the 0.2 it starts above the hill. The short run at full speed that
    // follows keeps the start from a standstill out of the measured frames.
    Drive(body, {}, 0.5f);
    const Vec3 velocity{6, 0, 1.3f};
    Drive(body, velocity, 0.1f);

    Vec3 last = body.Object().Position();
    Drive(body, velocity, 5.6f, [&](Vec3 now) {
        // The exchange hands back the previous position while storing the new one, so each frame
        // is measured against the one before. At 6 units a second in x that is 0.1 a frame, uphill
        // as well as downhill, with height left out of the comparison.
        EXPECT_THAT(Flattened(now - std::exchange(last, now)), IsNear(velocity / 60.f, 0.003f));
        EXPECT_NEAR(now.y, hills(now.x, now.z), 0.12f);
    });

    Drive(body, {}, 0.2f);
    const Vec3 stopped = body.Object().Position();
    // Guards the last check against proving nothing: on a crest or in a hollow a walker would stay
    // put anyway. The ground must rise or fall by more than 0.3 over one unit in x before standing
    // still counts as holding on.
    ASSERT_GT(std::abs(hills(stopped.x + 1, stopped.z) - hills(stopped.x, stopped.z)), 0.3f) << "not on a slope";
    RunSeconds(5);
    EXPECT_THAT(body.Object().Position(), IsNear(stopped, 0.005f));
}

TEST_F(PhysicsTest, AWalkerMountsLowLedgesButNotWallsOrCliffs)
{
    struct Case {
        const char* name;
        float boxHeight, slope;
        bool passes;
    };
    // A slope of 1 is 45 degrees and one of 1.8 is about 61, so the limit for walking lies
    // somewhere between them, as the limit for steps lies between 0.3 and 0.7.
    for (const auto& [name, boxHeight, slope, passes] : {Case{"step", 0.3f, 0, true}, Case{"wall", 0.7f, 0, false},
                                                         Case{"hill", 0, 1, true}, Case{"cliff", 0, 1.8f, false}}) {
        // Each case needs a scene of its own. Were the wall's box still there, for example, the
        // hill after it could not be climbed.
        Restart();
        AddGround(GroundMesh({-5, -5}, {20, 5}, [&](float x, float) { return std::max(x - 3, 0.f) * slope; }));
        // The box is 1 high, so a centre at boxHeight - 0.5 puts its top at boxHeight. It is 20
        // long around x = 13, so its near face is at x = 3, where the slopes of the other cases
        // also begin.
        if (boxHeight > 0)
            Place<BoxCollider>("Box", {13, boxHeight - 0.5f, 0}).size = {20, 1, 10};
        Rigidbody& body = Walker({0, 0, 0});
        Drive(body, {6, 0, 0}, 2);
        // Two seconds at 6 units a second make 12, of which a walker that gets through may lose a
        // little. One that is stopped stands with its centre about its radius short of x = 3, near
        // 2.6, well within the tolerance around 2.7.
        EXPECT_NEAR(body.Object().Position().x, passes ? 11.8f : 2.7f, 0.4f) << name;
    }
}

TEST_F(PhysicsTest, ASwimmerTouchesTheSeaOnceUntilItJumpsOrWadesAshore)
{
    Place<PlaneCollider>("Sea", {});
    // The beach starts at x = 1540, 1.5 below the sea, and comes out of the water at x = 1550.
    AddGround(GroundMesh({1540, -5}, {1570, 5}, [](float x, float) { return (x - 1550) * 0.15f; })).SetTag("Beach");
    Rigidbody& body = Walker({1500, 1, 0});
    auto& heard = body.Object().Add<Recorder>();
    Drive(body, {}, 2);
    Drive(body, {4, 0, 0}, 5);
    // Seven seconds of falling in and swimming 20 units give a single entry: moving along the
    // surface must not break the contact and make it again. The exchange also empties the list for
    // the second half.
    EXPECT_THAT(std::exchange(heard.events, {}), ElementsAre("hit Sea"));

    // Set once, since Drive keeps the vertical speed. The jump gives one parting and one new hit,
    // and the 40 units that follow lead to about x = 1560, up the beach and clear of the sea.
    body.SetVelocity({0, 5, 0});
    Drive(body, {4, 0, 0}, 10);
    // The order is left open, because touching the beach and leaving the sea happen close together
    // near the waterline.
    EXPECT_THAT(heard.events, testing::UnorderedElementsAre("parted Sea", "hit Sea", "hit Beach", "parted Sea"));
}

TEST_F(PhysicsTest, FastBaitStopsAtAThinWallAndIgnoresLayersItDoesNotMeet)
{
    constexpr int baitLayer = 10, ghostLayer = 4;
    // The bait's layer meets layer 0 alone. The ghost on layer 4 stands across its path at x = 5
    // and would otherwise be the first thing hit.
    physics::SetCollidingLayers(baitLayer, MaskOf(0));
    Place<BoxCollider>("Ghost", {5, 0, 0}, ghostLayer);
    SceneObject& wall = AddGround(FlatMesh({-5, -5}, {5, 5}));
    wall.SetTag("Wall");
    wall.SetPosition({10.5f, 0, 0});
    // Turns the flat mesh upright across the x axis. It has no thickness, so nothing but its
    // surface can stop the bait.
    wall.SetEulerAngles({0, 0, 90});

    auto& bait = Place<SphereCollider>("Bait", {}, baitLayer);
    bait.radius = 0.1f;
    auto& heard = bait.Object().Add<Recorder>();
    auto& body = bait.Object().Add<Rigidbody>();
    // An impulse of 30 on a mass of 0.5 gives 60 units a second, a whole unit per frame, while the
    // ball is 0.2 across. Testing only the places where it stands after a step could miss the
    // wall, so the body asks for continuous detection.
    body.continuous = true;
    body.mass = 0.5f;
    body.AddImpulse({30, 0, 0});
    RunSeconds(0.25);
    EXPECT_THAT(heard.events, ElementsAre("hit Wall"));
    // The ball's centre stops its radius of 0.1 short of the wall at 10.5.
    EXPECT_NEAR(bait.Object().Position().x, 10.4f, 0.1f);
}

TEST_F(PhysicsTest, AThrownHullOnAChildLandsWhileItGrowsAndTellsItsBody)
{
    Place<PlaneCollider>("Sea", {});
    auto& body = Spawn<Rigidbody>();
    SceneObject& boat = body.Object();
    // The recorder sits with the body on the parent while the collider is on the child, so an
    // event here shows that a child's contact reaches the object that has the Rigidbody.
    auto& heard = boat.Add<Recorder>();
    auto& hull = boat.AddChild("Hull").Add<MeshCollider>();
    hull.SetMesh(CollisionMesh::Cook(GroundMesh({-2, -2}, {2, 2}, [](float x, float) { return x * x / 4 - 1; })));
    hull.SetConvex(true);
    boat.SetPosition({0, 4, 0});
    // The first pass scales the boat to 0, so a hull without any size has to be borne too. Full
    // size is reached after 20 frames, and the cap of 5 ends the loop after about 100 if the boat
    // never lands.
    for (float scale = 0; heard.events.empty() && scale < 5; scale += 0.05f) {
        boat.SetLocalScale(std::min(scale, 1.f));
        RunFrames();
    }
    EXPECT_THAT(heard.events, ElementsAre("hit Sea"));
    // Holds the boat where it first touched, so that the height checked a second later is that of
    // the landing.
    body.SetKinematic(true);
    RunSeconds(1);
    // The hull's lowest point is 1 below the boat's origin at full scale, so a boat touching a sea
    // at height 0 sits at about 1.
    EXPECT_NEAR(boat.Position().y, 1, 0.2f);
}

TEST_F(PhysicsTest, ATriggerVisitEndsHoweverTheTwoPart)
{
    using Parting = std::function<void(Collider & zone, SceneObject & visitor)>;
    // The elements are wrapped as Parting because each lambda has a type of its own and a braced
    // list needs a single one. The cases are the visitor leaving, the zone leaving, the collider
    // being switched off and the zone's object being destroyed.
    for (const Parting& part : {
             Parting([](Collider&, SceneObject& visitor) { visitor.SetPosition({0, 0, 300}); }),
             Parting([](Collider& zone, SceneObject&) { zone.Object().SetPosition({500, 0, 0}); }),
             Parting([](Collider& zone, SceneObject&) { zone.SetEnabled(false); }),
             Parting([](Collider& zone, SceneObject&) { zone.Object().Destroy(); }),
         }) {
        Restart();
        auto& zone = Place<BoxCollider>("Zone", {});
        zone.size = {200, 50, 200};
        zone.SetTrigger(true);
        auto& zoneHeard = zone.Object().Add<Recorder>();
        // The zone ends at x = 100 and the walker's radius is 0.4, so it reaches only 0.1 inside.
        // Gravity is switched off below, as nothing here would hold it up.
        Rigidbody& body = Walker({100.3f, 0, 0});
        body.useGravity = false;
        auto& heard = body.Object().Add<Recorder>();
        RunSeconds(1);
        EXPECT_THAT(zoneHeard.events, ElementsAre("in Walker"));
        // The number fits 50 physics steps in the second, not 60 frames: one step reports the
        // entry and the others the stay.
        EXPECT_NEAR(heard.stays, 49, 1);

        part(zone, body.Object());
        RunSeconds(0.1);
        // Asks the visitor's recorder, not the zone's, because in the last case the zone's
        // recorder goes with its destroyed object and zoneHeard must not be read any more.
        EXPECT_THAT(heard.events, ElementsAre("in Zone", "out Zone"));
    }
}

TEST_F(PhysicsTest, ABodyTakesNudgesWithoutLosingSpeedAndIsNotCarriedByItsParent)
{
    SceneObject& rod = SceneObject::Create("Rod");
    auto& body = rod.AddChild("Bait").Add<Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({5, 0, 0});
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // Writes back the position just read, raised by 0.1, after each of 60 frames. That must
        // add up to 6 in y without costing any of the speed in x.
        body.Object().SetPosition(body.Object().Position() + Vec3(0, 0.1f, 0));
    }
    // At 5 units a second x falls 0.1 short of 5, which is what the body covers in a fiftieth of a
    // second.
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(4.9f, 6, 0), 0.02f));

    RunSeconds(0.5);
    rod.SetPosition({0, 0, 50});
    RunSeconds(0.5);
    // One more second adds 5 to x. The parent's move of 50 in z must not show at all: a body keeps
    // its own place in the world, unlike the plain collider in the next test.
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(9.9f, 6, 0), 0.11f));
}

TEST_F(PhysicsTest, AStillColliderFollowsWhicheverAncestorItHasWhenThatMoves)
{
    SceneObject& base = SceneObject::Create("Base");
    SceneObject& arm = base.AddChild("Arm");
    arm.AddChild("Rock").Add<SphereCollider>();
    SceneObject& cart = SceneObject::Create("Cart");
    const auto rockAt = [](Vec3 point) { return physics::CheckSphere(point, 0.1f); };
    RunSeconds(0.5);
    EXPECT_TRUE(rockAt({0, 0, 0}));

    // Moves the grandparent, so the change has to pass through the arm to reach the rock. The old
    // place is checked as well, to show that the collider moved and left nothing behind.
    base.SetPosition({10, 0, 0});
    RunSeconds(0.1);
    EXPECT_TRUE(rockAt({10, 0, 0}));
    EXPECT_FALSE(rockAt({0, 0, 0}));

    arm.SetParent(&cart);
    RunSeconds(0.5);
    // Changing the parent keeps the local offset, so the rock is now at the cart's origin and no
    // longer at x = 10.
    EXPECT_TRUE(rockAt({0, 0, 0}));
    cart.SetPosition({0, 0, 20});
    // Both ancestors, old and new, move before the next step, so following the wrong one would put
    // the rock at x = -10.
    base.SetPosition({-10, 0, 0});
    RunSeconds(0.1);
    EXPECT_TRUE(rockAt({0, 0, 20})) << "the new parent carries it, the old one no longer does";
}

TEST_F(PhysicsTest, QueriesRespectMasksTriggersAndTrueShapes)
{
    AddGround(FlatMesh({-5, -5}, {5, 5}));
    Place<SphereCollider>("Rock", {0, 2, 0}, 6);
    Place<BoxCollider>("Zone", {0, 4, 0}, 2).SetTrigger(true);

    const auto depthOfHit = [](LayerMask mask, Triggers triggers) {
        // The direction has length 2 on purpose: distances must come out in world units, 5.5 to
        // the zone's top at 4.5, not in multiples of the direction. A miss yields a default hit's
        // distance, so no empty optional is read.
        return physics::Raycast({0, 10, 0}, {0, -2, 0}, 20, mask, triggers).value_or(RayHit{}).distance;
    };
    EXPECT_NEAR(depthOfHit(AllLayers, Triggers::Include), 5.5f, 0.01f);
    EXPECT_NEAR(depthOfHit(AllLayers, Triggers::Ignore), 7.5f, 0.01f);
    EXPECT_NEAR(depthOfHit(MaskOf(0), Triggers::Ignore), 10, 0.01f);
    // The ground is 10 below the start, so a ray of 9.9 ends just above it.
    EXPECT_FALSE(physics::Raycast({0, 10, 0}, -axis::Up, 9.9f, MaskOf(0)));

    // A radius of 0.27 around a height of 0.25 dips 0.02 below the ground, while around 0.29 it
    // stays 0.02 above.
    EXPECT_TRUE(physics::CheckSphere({3.2f, 0.25f, 3}, 0.27f, MaskOf(0)));
    EXPECT_FALSE(physics::CheckSphere({3.2f, 0.29f, 3}, 0.27f, MaskOf(0)));
    EXPECT_TRUE(physics::CheckBox({0.55f, 2, 0}, Vec3(0.1f), MaskOf(6)));
    // With half sizes of 0.1, the first box begins at 0.45 from the rock's axis, inside its radius
    // of 0.5. Moved out along the diagonal, its nearest corner is about 0.64 away, though each
    // axis taken alone still overlaps.
    EXPECT_FALSE(physics::CheckBox({0.55f, 2, 0.55f}, Vec3(0.1f), MaskOf(6))) << "only their bounds overlap";
}

// A ray whose mask leaves few colliders looks at those alone; one that leaves many walks the broadphase.
TEST_F(PhysicsTest, ARayOnFewLayersFindsWhatTheWalkOfAllFindsEvenAmongEquallyNearHits)
{
    constexpr int few = 1, many = 2;
    // These boxes start near x = 100 and no ray below gets that far, so adding their layer to the
    // mask may change how the search is done but not what it finds.
    for (int index = 0; index < 20; ++index)
        Place<BoxCollider>("Far", {100.f + 3 * index, 0, 0}, many);
    // Pairs that the ray meets at exactly the same height, and a lower box under some of them.
    for (int pair = 0; pair < 6; ++pair) {
        const Vec3 at{5.f * pair, 0, 0};
        for (const char* tag : {"First", "Second"})
            Place<BoxCollider>(tag + std::to_string(pair), at, few);
        if (pair % 2 == 0)
            Place<BoxCollider>("Under" + std::to_string(pair), at - Vec3(0, 2, 0), few);
    }
    Place<SphereCollider>("Ball", {2.5f, 0, 0}, few);
    RunFrames(3);

    const auto same = [](const std::optional<RayHit>& a, const std::optional<RayHit>& b) {
        // Reads the hits only when both rays have one, and compares floats exactly: the two ways
        // must agree on the very same object and numbers, not merely on something close.
        return a.has_value() == b.has_value() && (!a || (a->object == b->object && a->distance == b->distance &&
                                                         a->point == b->point && a->normal == b->normal));
    };
    for (float x = -1; x < 28; x += 0.25f)
        for (const Vec3 direction : {-axis::Up, Vec3(0.3f, -1, 0.1f), Vec3(1, 0, 0)}) {
            // Rays that go down start above each x in turn. The level one starts at one fixed
            // point, so it is asked again unchanged for each x.
            const Vec3 origin = direction.y < 0 ? Vec3(x, 5, 0.1f) : Vec3(-3, 0.1f, 0.2f);
            const auto narrow = physics::Raycast(origin, direction, 40, MaskOf(few));
            const auto walked = physics::Raycast(origin, direction, 40, MaskOf(few, many));
            ASSERT_TRUE(same(narrow, walked)) << "at " << x << ": " << (narrow ? narrow->object->Tag() : "nothing")
                                              << " against " << (walked ? walked->object->Tag() : "nothing");
        }
    // Two searches that both found nothing would agree as well, so one hit is named outright. The
    // ball lies between the boxes at x = 0 and x = 5.
    EXPECT_EQ(physics::Raycast({2.5f, 5, 0}, -axis::Up, 10, MaskOf(few))->object->Tag(), "Ball");
}

TEST_F(PhysicsTest, QueriesOnFewLayersFollowCollidersThatMoveComeGoOrChangeLayerOrKind)
{
    auto& box = Place<BoxCollider>("Box", {}, 3);
    Rigidbody& body = Walker({0, 5, 40});
    body.useGravity = false;
    auto& heard = body.Object().Add<Recorder>();
    const auto tagBelow = [](Vec3 point, int layer, Triggers triggers = Triggers::Ignore) {
        // The ray runs from 5 above the point to 5 below it, so an empty tag means that nothing on
        // the layer lies over or just under it.
        const auto hit = physics::Raycast(point + Vec3(0, 5, 0), -axis::Up, 10, MaskOf(layer), triggers);
        return hit ? hit->object->Tag() : "";
    };
    RunFrames(3);
    EXPECT_EQ(tagBelow({}, 3), "Box");
    EXPECT_EQ(tagBelow({}, 4), "");

    box.Object().SetPosition({20, 0, 0});
    RunFrames(3);
    EXPECT_EQ(tagBelow({}, 3), "");
    EXPECT_EQ(tagBelow({20, 0, 0}, 3), "Box") << "moved after it had long stood still";
    EXPECT_TRUE(physics::CheckSphere({20, 0, 0}, 0.1f, MaskOf(3)));

    box.Object().SetLayer(4);
    // The new layer is set on the object, and the collider is rebuilt to take it up. No frame runs
    // before the queries, which must follow at once; the same holds for the trigger flag, the
    // switching off and the new ball below.
    box.Rebuild();
    EXPECT_EQ(tagBelow({20, 0, 0}, 3), "");
    EXPECT_EQ(tagBelow({20, 0, 0}, 4), "Box");

    box.SetTrigger(true);
    EXPECT_EQ(tagBelow({20, 0, 0}, 4), "");
    EXPECT_EQ(tagBelow({20, 0, 0}, 4, Triggers::Include), "Box");
    EXPECT_FALSE(physics::CheckSphere({20, 0, 0}, 0.1f, MaskOf(4)));
    EXPECT_TRUE(physics::CheckSphere({20, 0, 0}, 0.1f, MaskOf(4), Triggers::Include));

    box.SetEnabled(false);
    EXPECT_EQ(tagBelow({20, 0, 0}, 4, Triggers::Include), "");
    Place<SphereCollider>("Ball", {20, 0, 0}, 3);
    EXPECT_EQ(tagBelow({20, 0, 0}, 3), "Ball");

    // The walker meets no trigger until one comes where it stands.
    RunFrames(3);
    EXPECT_THAT(heard.events, testing::IsEmpty());
    Place<BoxCollider>("Zone", {0, 5, 40}, 5).SetTrigger(true);
    RunFrames(3);
    EXPECT_THAT(heard.events, ElementsAre("in Zone"));
}

// A check asked again finds what it found before, until a collider on its layers moves, comes, goes or changes.
TEST_F(PhysicsTest, TheSameCheckAskedAgainFollowsEveryChangeToTheCollidersOnItsLayers)
{
    constexpr int checked = 3, other = 4;
    const Vec3 spot{0, 0.5f, 0};
    const auto check = [&] { return physics::CheckSphere(spot, 0.3f, MaskOf(checked)); };
    SceneObject& holder = SceneObject::Create("Holder");
    auto& box = holder.AddChild("Box").Add<BoxCollider>();
    box.Object().SetLayer(checked);
    holder.SetPosition({5, 0, 0});
    // This box covers the spot from the start but on the other layer. If a kept answer or a search
    // ignored the mask, the check would be true when it should be false.
    Place<BoxCollider>("Elsewhere", spot, other);
    RunFrames(2);
    EXPECT_FALSE(check());
    EXPECT_FALSE(check()) << "the same again";

    struct Step {
        const char* change;
        std::function<void()> make;
        bool found;
    };
    // The steps build on one another, so their order matters. The holder stays at x = 0.4 after
    // the first, which leaves the box reaching from -0.1 to 0.9 over the spot, and a local offset
    // of 2 takes it to between 1.9 and 2.9.
    const std::vector<Step> steps{
        {"its parent brings it", [&] { holder.SetPosition({0.4f, 0, 0}); }, true},
        {"it moves off", [&] { box.Object().SetLocalPosition({2, 0, 0}); }, false},
        {"it moves back", [&] { box.Object().SetLocalPosition({}); }, true},
        {"it goes onto another layer", [&] { box.Object().SetLayer(other), box.Rebuild(); }, false},
        {"it comes back onto the layer", [&] { box.Object().SetLayer(checked), box.Rebuild(); }, true},
        {"it becomes a trigger", [&] { box.SetTrigger(true); }, false},
        {"it is solid again", [&] { box.SetTrigger(false); }, true},
        {"it shrinks", [&] { box.size = Vec3(0.1f), box.Rebuild(); }, false},
        {"it is switched off", [&] { box.size = Vec3(1), box.Rebuild(), box.SetEnabled(false); }, false},
        {"another comes", [&] { Place<SphereCollider>("Ball", spot, checked); }, true},
    };
    for (const auto& [change, make, found] : steps) {
        make();
        RunFrames(1);
        EXPECT_EQ(check(), found) << "after " << change;
        // The first check must not return an answer from before the change, and the second must
        // repeat the new one.
        EXPECT_EQ(check(), found) << "again after " << change;
    }
}

// A ray asked again finds what it found before, until a collider on its layers moves, comes, goes or changes.
TEST_F(PhysicsTest, TheSameRayAskedAgainFollowsEveryChangeToTheCollidersOnItsLayers)
{
    constexpr int cast = 3, other = 4;
    const auto below = [&] {
        const auto hit = physics::Raycast({0, 5, 0}, -axis::Up, 10, MaskOf(cast));
        // A miss becomes an empty tag and distance 0, so the table can state hits and misses
        // alike.
        return hit ? std::pair(hit->object->Tag(), hit->distance) : std::pair(std::string(), 0.f);
    };
    SceneObject& holder = SceneObject::Create("Holder");
    auto& box = holder.AddChild("Box").Add<BoxCollider>();
    box.Object().SetTag("Box");
    box.Object().SetLayer(cast);
    holder.SetPosition({5, 0, 0});
    Place<BoxCollider>("Elsewhere", {}, other);
    RunFrames(2);
    EXPECT_EQ(below().first, "");
    EXPECT_EQ(below().first, "") << "the same again";

    struct Step {
        const char* change;
        std::function<void()> make;
        std::string tag;
        float distance;
    };
    // Each distance is 5 minus the height of the top below the ray. A box of side 1 at height 0
    // gives 4.5, one raised by 1 gives 3.5, one of side 3 also gives 3.5, and the lid at height 2
    // gives 2.5.
    const std::vector<Step> steps{
        {"its parent brings it", [&] { holder.SetPosition({0.4f, 0, 0}); }, "Box", 4.5f},
        {"it rises", [&] { box.Object().SetLocalPosition({0, 1, 0}); }, "Box", 3.5f},
        {"it moves off", [&] { box.Object().SetLocalPosition({2, 0, 0}); }, "", 0},
        {"it moves back", [&] { box.Object().SetLocalPosition({}); }, "Box", 4.5f},
        {"it goes onto another layer", [&] { box.Object().SetLayer(other), box.Rebuild(); }, "", 0},
        {"it comes back onto the layer", [&] { box.Object().SetLayer(cast), box.Rebuild(); }, "Box", 4.5f},
        {"it becomes a trigger", [&] { box.SetTrigger(true); }, "", 0},
        {"it is solid again", [&] { box.SetTrigger(false); }, "Box", 4.5f},
        {"it grows", [&] { box.size = Vec3(3), box.Rebuild(); }, "Box", 3.5f},
        {"it is switched off", [&] { box.SetEnabled(false); }, "", 0},
        {"another comes", [&] { Place<SphereCollider>("Ball", {}, cast); }, "Ball", 4.5f},
        {"a nearer one comes over it", [&] { Place<SphereCollider>("Lid", {0, 2, 0}, cast); }, "Lid", 2.5f},
    };
    for (const auto& [change, make, tag, distance] : steps) {
        make();
        RunFrames(1);
        for (const char* when : {"after", "again after"}) {
            const auto [found, at] = below();
            EXPECT_EQ(found, tag) << when << " " << change;
            EXPECT_NEAR(at, distance, 1e-3f) << when << " " << change;
        }
    }
}

// Of two hits equally near, the one that the broadphase's walk meets first counts, and the walk's order changes as
// the broadphase keeps its trees up from step to step. Such a ray asked again is cast again.
TEST_F(PhysicsTest, ARayBetweenEquallyNearHitsFindsWhatAFreshOneFindsStepAfterStep)
{
    for (int pair = 0; pair < 8; ++pair)
        for (const char* tag : {"First", "Second"})
            Place<BoxCollider>(tag + std::to_string(pair), {3.f * pair, 0, 0}, 1);
    // Nothing lies under this walker, so it keeps falling and the physics has a moving body during
    // the steps below.
    Walker({0, 0, 20});
    for (int step = 0; step < 120; ++step) {
        RunFrames(1);
        for (int pair = 0; pair < 8; ++pair) {
            const Vec3 origin{3.f * pair + 0.1f, 5, 0.2f};
            const auto again = physics::Raycast(origin, -axis::Up, 10, MaskOf(1));
            // Asked with a length never asked before, which no memo can have kept.
            const auto fresh = physics::Raycast(origin, -axis::Up, 10 + 0.001f * float(step + 1), MaskOf(1));
            ASSERT_TRUE(again && fresh);
            // Both boxes of a pair are in exactly the same place, so distance and point cannot
            // tell them apart; only the tag shows which one was met first.
            ASSERT_EQ(again->object->Tag(), fresh->object->Tag()) << "at step " << step;
        }
    }
}

// A walker at rest is given the contacts of an earlier step in the same pose, as long as what it stands on or
// against is where it was then too.
TEST_F(PhysicsTest, AWalkerStandingStillGoesWithTheGroundAndWhatPushesItExactlyAsItAlwaysHas)
{
    SceneObject& ground = AddGround(FlatMesh({-5, -5}, {5, 5}));
    Rigidbody& body = Walker({0.3f, 0, 0.6f});
    auto& box = Place<BoxCollider>("Box", {1.8f, 0.5f, 0.8f});
    std::vector<Vec3> path;
    const auto stand = [&] {
        // Driving with no velocity still sets the horizontal speed to zero each frame, so a change
        // in x or z comes from being pushed and not from drifting on.
        Drive(body, {}, 1);
        path.push_back(body.Object().Position());
    };
    stand();
    ground.SetPosition({0, -0.3f, 0});
    stand();
    box.Object().SetPosition({1.1f, 0.2f, 0.8f});
    stand();
    ground.SetPosition({0, -0.2f, 0});
    stand();
    // Hexadecimal literals hold the floats to the last bit. The walker settles 0.005 into what it
    // touches: -0.305 on ground at -0.3, and x = 0.205 against a box whose face at 0.6 would leave
    // its centre at 0.2. The looser checks below say what each value means.
    const std::vector<Vec3> expected{{0x1.333334p-2f, -0x1.47ae72p-8f, 0x1.333334p-1f},
                                     {0x1.333334p-2f, -0x1.3851eep-2f, 0x1.333334p-1f},
                                     {0x1.a3d71p-3f, -0x1.3851eap-2f, 0x1.333334p-1f},
                                     {0x1.a3d71p-3f, -0x1.a3d70ap-3f, 0x1.333334p-1f}};
    EXPECT_EQ(path, expected);
    EXPECT_NEAR(path[1].y, -0.3f, 0.01f) << "went down with the ground";
    EXPECT_LT(path[2].x, 0.3f - 0.05f) << "pushed by the box";
    EXPECT_NEAR(path[3].y, -0.2f, 0.01f) << "went up with the ground";
}

// The contacts given back to a walker at rest are its own: a collider built anew far off leaves them be, while one
// built anew where the walker meets it, or the walker's own, makes them anew.
TEST_F(PhysicsTest, AWalkerStandingStillAnswersToWhatIsBuiltAnewUnderAndBesideItAlone)
{
    auto& floor = *AddGround(FlatMesh({-5, -5}, {5, 5})).Find<MeshCollider>();
    Rigidbody& body = Walker({0.3f, 0, 0.6f});
    auto& capsule = *body.Object().Find<CapsuleCollider>();
    auto& box = Place<BoxCollider>("Box", {1.5f, 0.5f, 0.6f});
    auto& far = Place<BoxCollider>("Far", {40, 0.5f, 40});
    std::vector<Vec3> path;
    const auto stand = [&](const std::function<void()>& change) {
        change();
        Drive(body, {}, 1);
        path.push_back(body.Object().Position());
    };
    stand([] {});
    stand([&] { far.size = Vec3(2), far.Rebuild(); });
    // A width of 2.2 brings the box's near face from x = 1 to 0.4, so the walker of radius 0.4 is
    // pushed to about x = 0.
    stand([&] { box.size = {2.2f, 1, 1}, box.Rebuild(); });
    stand([&] { floor.SetMesh(CollisionMesh::Cook(FlatMesh({-5, -5}, {5, 5}, -0.3f))); });
    // The larger radius makes the walker overlap the box's face at 0.4 again and pushes it to
    // about x = -0.2. Its friction of 1 gives the change of floor friction after it something to
    // act on.
    stand([&] { capsule.radius = 0.6f, capsule.friction = 1, capsule.Rebuild(); });
    // A slippery floor changes nothing while it stands, and tells in its first steps.
    stand([&] { floor.friction = 0, floor.Rebuild(); });
    // Half a second at 1 unit a second takes z from 0.6 to about 1.08. A contact that still used
    // the floor's old friction would end elsewhere.
    Drive(body, {0, 0, 1}, 0.5f);
    path.push_back(body.Object().Position());

    const std::vector<Vec3> expected{
        {0x1.333334p-2f, -0x1.47ae72p-8f, 0x1.333334p-1f},  {0x1.333334p-2f, -0x1.47ae72p-8f, 0x1.333334p-1f},
        {0x1.47ad2ap-8f, -0x1.49c06ap-8f, 0x1.333334p-1f},  {0x1.47acd2p-8f, -0x1.385a34p-2f, 0x1.333334p-1f},
        {-0x1.8f5c3cp-3f, -0x1.3851ecp-2f, 0x1.333334p-1f}, {-0x1.8f5c3cp-3f, -0x1.3851ecp-2f, 0x1.333334p-1f},
        {-0x1.8f5c3ep-3f, -0x1.3851e8p-2f, 0x1.147adcp+0f}};
    EXPECT_EQ(path, expected);
    EXPECT_EQ(path[1], path[0]) << "stood where it stood";
    EXPECT_LT(path[2].x, path[1].x - 0.05f) << "pushed by the box as it grew";
    EXPECT_NEAR(path[3].y, -0.3f, 0.01f) << "went down with the new ground";
    EXPECT_LT(path[4].x, path[3].x - 0.1f) << "pushed further once it grew itself";
}

// Which bodies touch decides which are solved together, and so to the last bit where they end up.
TEST_F(PhysicsTest, AStruckStackOfBodiesComesToRestExactlyWhereItAlwaysHas)
{
    AddGround(FlatMesh({-20, -20}, {20, 20}));
    std::vector<SceneObject*> things;
    for (int index = 0; index < 3; ++index) {
        // Leaves gaps of 0.02 between the boxes and shifts each by 0.1 in z, so they drop onto one
        // another a little off centre, the heavier ones on top.
        auto& box = Place<BoxCollider>("Box", {0, 0.5f + 1.02f * index, 0.1f * index});
        box.Object().Add<Rigidbody>().mass = 1.f + float(index);
        things.push_back(&box.Object());
    }
    auto& ball = Place<SphereCollider>("Ball", {-5, 0.5f, 0});
    ball.Object().Add<Rigidbody>().SetVelocity({6, 0, 0});
    // Added last, so the ball matches the fourth expected row after the three boxes.
    things.push_back(&ball.Object());
    RunSeconds(2);

    const std::vector<Vec3> expected{{0x1.a9db32p-4f, 0x1.fab52ep-2f, -0x1.2ac9d4p-7f},
                                     {0x1.8f6d2ap-5f, 0x1.7d59a8p+0f, 0x1.2683e8p-4f},
                                     {0x1.b8e15ap-6f, 0x1.3e02f8p+1f, 0x1.9cc938p-3f},
                                     {-0x1.cc6a14p-1f, 0x1.fae148p-2f, 0x1.3841a8p-5f}};
    for (std::size_t index = 0; index < things.size(); ++index)
        EXPECT_EQ(things[index]->Position(), expected[index]) << "body " << index;
}

} // namespace
} // namespace Reelmoor
