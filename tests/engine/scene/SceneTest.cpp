/*
 * Drives a running scene frame by frame and compares what its objects and components did with a
 * written-out expectation. Components made for the tests append their callbacks to a list or count
 * them, so order is checked as well as number. The tests cover loading, waking and destruction,
 * searches by class, transforms down a chain of parents, failing callbacks, fixed steps and
 * components that leave the update lists. A test moves time on with RunFrames or RunSeconds,
 * because several of the requests take effect only in a frame. The last test parses dates and
 * needs no scene.
 */
#include "engine/time/Time.h"
#include "support/EngineTest.h"

#include <functional>

namespace Reelmoor {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

// Writes each callback into the test's list as its name and the event, such as "late awake". It
// holds the list by reference, so the list must outlive it.
class Witness : public Component {
public:
    Witness(Story& story, std::string name, int order = 0) : story(story), name(std::move(name)), order(order) {}

    int ExecutionOrder() const override { return order; }

private:
    void Tell(const char* what) { story.push_back(name + ' ' + what); }
    void OnValidate() override { Tell("validate"); }
    void Awake() override { Tell("awake"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    Story& story;
    std::string name;
    int order;
};

class SceneTest : public EngineTest {
protected:
    // The runtime goes first because its components may still report their end into story, which
    // is destroyed before the base class's members are.
    ~SceneTest() override { runtime.reset(); }

    // Empties the list as it returns it, so each expectation sees only what was told since the one
    // before.
    Story Told() { return std::exchange(story, {}); }

    Story story;
};

TEST_F(SceneTest, ASceneIsValidatedThenWokenByExecutionOrder)
{
    Scene::Current().Register(0, [&] {
        SceneObject& root = SceneObject::Create("Root");
        root.Add<Witness>(story, "late");
        root.AddChild("Hidden", [&](SceneObject& hidden) { hidden.Add<Witness>(story, "hidden"); }).SetActive(false);
        SceneObject::Create("Other").Add<Witness>(story, "early", -10);
    });
    // Validation follows the order of creation and reaches the inactive object too. Waking follows
    // ExecutionOrder, so -10 comes before 0, and all are awake before the first is enabled. Hidden
    // gets neither call while it is inactive.
    Scene::Current().LoadNow(0);
    EXPECT_THAT(Told(), ElementsAre("late validate", "hidden validate", "early validate", "early awake", "late awake",
                                    "early enable", "late enable"));
    // Start waits for the first frame, where every start comes before the first update.
    RunFrames();
    EXPECT_THAT(Told(), ElementsAre("early start", "late start", "early update", "late update"));

    SceneObject& root = *Scene::Current().FindObject("Root");
    root.SetActive(false);
    // Switching Hidden on under an inactive root tells nothing yet. Once the root is active again,
    // Hidden is woken before either component is enabled, and "late", woken at loading, is not
    // woken twice.
    root.FindChild("Hidden")->SetActive(true);
    root.SetActive(true);
    EXPECT_THAT(Told(), ElementsAre("late disable", "hidden awake", "late enable", "hidden enable"));
}

// Not a Component, so a search for it has to look across to a second base class.
struct Marked {
    virtual ~Marked() = default;
};
struct Plain : Component {};
struct Special : Plain {};
struct MarkedPlain : Plain, Marked {};

// A search remembers the classes that were not a match, by each component's own class.
TEST_F(SceneTest, ASearchFindsEveryComponentOfAClassOrInterfaceInSceneOrder)
{
    SceneObject& first = SceneObject::Create("First");
    const Plain& plain = first.Add<Plain>();
    const Special& special = first.AddChild("Child").Add<Special>();
    SceneObject& second = SceneObject::Create("Second");
    const MarkedPlain& marked = second.Add<MarkedPlain>();
    const Special& last = second.Add<Special>();
    // The second round repeats every search with whatever the first left remembered. A miss must
    // count only for the class then sought: Plain is no match for Special but still has to be
    // found as a Component.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Scene::Current().FindAll<Plain>(), ElementsAre(&plain, &special, &marked, &last));
        EXPECT_THAT(Scene::Current().FindAll<Special>(), ElementsAre(&special, &last));
        EXPECT_THAT(Scene::Current().FindAll<Marked>(), ElementsAre(static_cast<const Marked*>(&marked)));
        EXPECT_THAT(first.FindAllInChildren<Special>(), ElementsAre(&special));
        EXPECT_EQ(Scene::Current().FindAll<Component>().size(), 4u);
    }
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndNullsRefs)
{
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<Witness> witness = parent.AddChild("Child").Add<Witness>(story, "a");
    RunFrames();
    Told();
    parent.Destroy();
    // A second call before the frame ends must not bring a second disable or destroy.
    parent.Destroy();
    EXPECT_TRUE(witness);
    RunFrames();
    // The component still has its update in the frame that destroys it, and it goes because its
    // parent object does.
    EXPECT_THAT(Told(), ElementsAre("a update", "a disable", "a destroy"));

    // Even if a new component now lives where the old one did, the old Ref must read as null and
    // not point to the newcomer.
    Spawn<Witness>(story, "takes the freed slot");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Object(), std::logic_error);
}

TEST_F(SceneTest, OnlySurvivorsOutliveASceneLoad)
{
    const Ref<SceneObject> plain = SceneObject::Create("Plain");
    const Ref<SceneObject> survivor = plain->AddChild("Survivor");
    survivor->SurviveSceneLoads();
    Scene::Current().Register(1, [] {});
    // Load waits for the frame, unlike LoadNow, so the old objects are still there on the next
    // line. The survivor outlives even the parent it was created under.
    Scene::Current().Load(1);
    EXPECT_TRUE(plain);
    RunFrames();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndSurviveReparenting)
{
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child");
    child.SetLocalPosition({0, 0, 1});
    // The version has to change through the parent's edits alone, as the child itself is not
    // touched again before the comparison.
    const auto version = child.WorldVersion();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by (5, 0, 0), which gives (7, 0, 0).
    EXPECT_THAT(child.Position(), IsNear({7, 0, 0}));
    EXPECT_NE(child.WorldVersion(), version);

    // Keeping the world placement moves the lost parent's turn and scale into the child's own
    // values, so its local scale goes from 1 to 2.
    child.SetParent(nullptr, SceneObject::Keep::WorldPlacement);
    EXPECT_THAT(child.Position(), IsNear({7, 0, 0}));
    EXPECT_THAT(child.Forward(), IsNear(axis::Right));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
    // An object placed under its own child would close the chain into a loop.
    EXPECT_THROW(parent.SetParent(&parent.AddChild("Below")), std::logic_error);
}

// A placement that was read once is kept, and must still follow whatever moves above it afterwards.
TEST_F(SceneTest, AReadPlacementFollowsEveryLaterMoveAbove)
{
    SceneObject& top = SceneObject::Create("Top");
    SceneObject& middle = top.AddChild("Middle");
    SceneObject& leaf = middle.AddChild("Leaf");
    middle.SetLocalPosition({0, 0, 1});
    leaf.SetLocalPosition({0, 0, 1});
    // These reads come before the moves on purpose: they give the leaf a kept placement that could
    // go stale.
    EXPECT_THAT(leaf.Position(), IsNear({0, 0, 2}));
    EXPECT_THAT(leaf.Forward(), IsNear(axis::Forward));

    top.SetEulerAngles({0, 90, 0});
    EXPECT_THAT(leaf.Position(), IsNear({2, 0, 0}));
    EXPECT_THAT(leaf.Forward(), IsNear(axis::Right));
    top.SetLocalScale(3);
    EXPECT_THAT(leaf.Position(), IsNear({6, 0, 0}));
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    elsewhere.SetPosition({0, 10, 0});
    // The middle's -90 cancels the top's 90, so the leaf faces forward again. The middle lies at
    // (3, 0, 0) and the leaf's offset of 1, scaled by 3, adds (0, 0, 3).
    middle.SetLocalEulerAngles({0, -90, 0});
    EXPECT_THAT(leaf.Forward(), IsNear(axis::Forward));
    EXPECT_THAT(leaf.Position(), IsNear({3, 0, 3}));

    // Only the local offset (0, 0, 1) is kept. The top's scale of 3 no longer applies, so the leaf
    // lands at (0, 10, 0) + (0, 0, 1).
    leaf.SetParent(&elsewhere, SceneObject::Keep::LocalPlacement);
    EXPECT_THAT(leaf.Position(), IsNear({0, 10, 1}));
    EXPECT_THAT(leaf.Forward(), IsNear(axis::Forward));
}

// A follower that skips its work while nothing above it has turned must hear of every turn in the chain and of
// every change of parent, and of no move, no scaling and no turn that set what was already there.
TEST_F(SceneTest, ATurnAnywhereAboveATransformEndsItsStillness)
{
    SceneObject& top = SceneObject::Create("Top");
    SceneObject& middle = top.AddChild("Middle");
    SceneObject& leaf = middle.AddChild("Leaf");
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    // Each edit returns whether the leaf should still count as unturned. The edits build on each
    // other, so their order matters: after "a new parent" the chain above the leaf is elsewhere
    // alone, and each later turn sets an angle that differs from the one already there.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"nothing", [] { return true; }},
        {"a turn beside it", [&] { return elsewhere.SetEulerAngles({0, 45, 0}), true; }},
        {"the same turn set again", [&] { return middle.SetLocalRotation(middle.LocalRotation()), true; }},
        {"its own move", [&] { return leaf.SetLocalPosition({0, 1, 0}), true; }},
        {"the top's move and scale", [&] { return top.SetPosition({4, 0, 0}), top.SetLocalScale(2), true; }},
        {"its own turn", [&] { return leaf.SetLocalEulerAngles({10, 0, 0}), false; }},
        {"its parent's turn", [&] { return middle.SetLocalEulerAngles({0, 30, 0}), false; }},
        {"the top's turn", [&] { return top.SetEulerAngles({0, 0, 5}), false; }},
        {"a new parent", [&] { return leaf.SetParent(&elsewhere), false; }},
        {"a turn of the new parent", [&] { return elsewhere.SetEulerAngles({0, 90, 0}), false; }},
        {"a turn of the old parent", [&] { return middle.SetLocalEulerAngles({0, 60, 0}), true; }},
    };
    for (const auto& [what, edit] : cases) {
        // The mark is taken before the edit, so the edit falls after it. A mark taken afterwards
        // must find the leaf still again, or one turn would keep a follower busy for good.
        const std::uint64_t mark = Transform::EditCount();
        const bool keepsStill = edit();
        EXPECT_EQ(leaf.UnturnedSince(mark), keepsStill) << what;
        EXPECT_TRUE(leaf.UnturnedSince(Transform::EditCount())) << what;
    }
}

TEST_F(SceneTest, AFailingCallbackIsCountedAndPlayGoesOn)
{
    struct Broken : Component {
        void Update() override { throw std::runtime_error("snapped"); }
    };
    Spawn<Broken>();
    Spawn<Witness>(story, "a");
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(story, "a update"), 2);
    // Two frames fail twice, but the same message is logged once.
    EXPECT_EQ(Logged("snapped"), 1);
    ExpectFailures(2);
}

TEST_F(SceneTest, FixedStepsFollowGameTime)
{
    struct Stepper : Component {
        void FixedUpdate() override { ++steps; }
        int steps = 0;
    };
    const auto& stepper = Spawn<Stepper>();
    RunSeconds(2);
    // 100 steps in 2 seconds make a step of 0.02 seconds. At scale 0 no step is added, yet the
    // local clock below also counts the third second.
    EXPECT_EQ(stepper.steps, 100);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(stepper.steps, 100);
    EXPECT_EQ(FormatDateTime(Time::LocalNow()), "2026-03-09T10:00:03");
}

TEST_F(SceneTest, AnUpdateThatLeavesTheListIsNotCalledAgain)
{
    struct Base : Component {
        void Update() override { ++baseUpdates; }
        int baseUpdates = 0;
    };
    // Overrides an Update that its base class has as well. Leaving the list must stop both, so
    // baseUpdates stays 0, while a plain Base goes on being called.
    struct Still : Base {
        void Update() override
        {
            ++updates;
            LeaveFrameUpdates();
        }
        int updates = 0;
    };
    const auto& still = Spawn<Still>();
    const auto& base = Spawn<Base>();
    RunFrames(3);
    EXPECT_EQ(still.updates, 1);
    EXPECT_EQ(still.baseUpdates, 0);
    EXPECT_EQ(base.baseUpdates, 3);
}

// A component whose late update rests between jobs leaves the list and comes back, in its turn, whenever a job
// comes, whether from an update or from an earlier or later late update, or with its being switched on.
TEST_F(SceneTest, ALateUpdateThatRestsComesBackAsThoughItHadNeverLeft)
{
    enum class Act { Give, SwitchOffAndOn, SwitchOn };
    struct Worker : Component {
        Worker(std::vector<int>& done, const int& frame, bool rests) : done(done), frame(frame), rests(rests) {}
        int ExecutionOrder() const override { return 0; }
        // The job is noted before the worker asks to be back on the list, and asking is harmless
        // when it never left.
        void Give()
        {
            busy = true;
            ResumeLateUpdates();
        }
        std::vector<int>& done;
        const int& frame;
        bool rests, busy = false;

    private:
        // Being switched on counts as a job. That is why every case begins with a 1: the worker
        // does its first job in the frame it is spawned.
        void OnEnable() override { Give(); }
        void LateUpdate() override
        {
            // Taking the job clears it, so one Give is recorded once. The worker pauses only in a
            // pass that finds no job, which makes frame 2 the one where it goes to rest.
            if (std::exchange(busy, false))
                done.push_back(frame);
            else if (rests)
                PauseLateUpdates();
        }
    };
    struct Boss : Component {
        explicit Boss(int order) : order(order) {}
        int ExecutionOrder() const override { return order; }
        std::function<void()> inUpdate, inLateUpdate;
        int order;

    private:
        void Update() override { Run(inUpdate); }
        void LateUpdate() override { Run(inLateUpdate); }
        // Takes the function out before calling it, so it runs in one frame only, and an empty one
        // is passed over.
        static void Run(std::function<void()>& once)
        {
            if (const auto job = std::exchange(once, {}))
                job();
        }
    };
    // The worker's order is 0, so a boss at -1 has its turn before the worker and one at 1 has it
    // after.
    struct Case {
        Act act;
        bool late;
        int bossOrder;
        int frameDone; // the job comes in frame 3
    } const cases[] = {
        {Act::Give, false, -1, 3},          // from an update, whoever gives it
        {Act::Give, false, 1, 3},           //
        {Act::Give, true, -1, 3},           // from a late update whose turn is before the worker's
        {Act::Give, true, 1, 4},            // and from one after it, when the worker's turn has passed
        {Act::SwitchOffAndOn, true, -1, 3}, // live when the pass began, so it kept its turn
        {Act::SwitchOffAndOn, true, 1, 4},  //
        {Act::SwitchOn, true, -1, 4},       // off when the pass began, so it joins at the next
        {Act::SwitchOn, true, 1, 4},        //
        {Act::SwitchOn, false, 1, 3},       // switched on in an update, it joins this frame's late pass
    };
    // A worker that never rests stays on the list and serves as the measure: the resting one must
    // give the same frames.
    for (const Case& c : cases)
        for (const bool rests : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << int(c.act) << " late " << c.late << " boss " << c.bossOrder << " rests " << rests);
            std::vector<int> done;
            int frame = 1;
            Worker& worker = Spawn<Worker>(done, frame, rests);
            Boss& boss = Spawn<Boss>(c.bossOrder);
            RunFrames();
            ++frame;
            RunFrames();
            ++frame;
            // Switched off before frame 3 begins, so the worker is not live when that frame's late
            // pass starts.
            if (c.act == Act::SwitchOn)
                worker.SetEnabled(false);
            (c.late ? boss.inLateUpdate : boss.inUpdate) = [&worker, act = c.act] {
                if (act == Act::Give) {
                    worker.Give();
                    return;
                }
                if (act == Act::SwitchOffAndOn)
                    worker.SetEnabled(false);
                worker.SetEnabled(true);
            };
            // Runs frames 3 to 5. The last one shows that no job is done twice or late.
            for (; frame <= 5; ++frame)
                RunFrames();
            EXPECT_THAT(done, ElementsAre(1, c.frameDone));
            worker.Object().Destroy();
            boss.Object().Destroy();
            // Destruction waits for a frame, and the worker refers to done and frame, so it must
            // be gone before they are.
            RunFrames();
        }
}

TEST(DateTimeText, OnlyRealDatesParse)
{
    EXPECT_EQ(FormatDateTime(*ParseDateTime("2028-02-29 23:59:59")), "2028-02-29T23:59:59");
    // 2026 is no leap year, hours end at 23, and months and days need two digits. The last text
    // has the right length, so its sign has to be refused by itself.
    for (const char* text : {"", "2026-02-29", "2026-03-09T24:00:00", "2026-3-9", "-026-03-09"})
        EXPECT_FALSE(ParseDateTime(text)) << text;
}

} // namespace
} // namespace Reelmoor
