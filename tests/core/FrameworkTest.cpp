/*
 * Exercises small services used across the game: singletons over scene loads, events, frame and
 * physics ticks, weighted draws, and list, string and scene helpers. In the event and tick tests,
 * helper components append their one-letter names to the fixture's story, so one string shows who
 * was called, how often and in what order. Changes in the middle of a pass come from an Action
 * that a component runs inside its own callback, which places the change exactly while the pass is
 * under way.
 */
#include "core/events/EventManager.h"
#include "core/random/WeightedRandomizer.h"
#include "core/ticks/TickManager.h"
#include "core/ticks/TickableBehaviour.h"
#include "core/utils/IListExtensions.h"
#include "core/utils/StringExtension.h"
#include "core/utils/TransformExtensions.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

// The flag makes two separate types, each with its own singleton instance, so the persistent and
// the ordinary case don't share state.
template <bool Persistent>
struct Keeper : Singleton<Keeper<Persistent>> {
    static constexpr SingletonAttribute Attribute{"Keeper", Persistent};
    void Init() override { Log::Info("keeper set up"); }
};

class FrameworkTest : public EngineTest {
protected:
    template <class T>
    void LoadSceneWith(int copies)
    {
        // Registers a builder for scene 0 and loads it at once. A later call in the same test has
        // to replace the builder, as the tests load first with one count and then with another.
        // copies is captured by value because the builder stays registered after this method
        // returns.
        Scene::Current().Register(0, [=, this] {
            for (int i = 0; i < copies; ++i)
                Spawn<T>();
        });
        Scene::Current().LoadNow(0);
        RunFrames();
    }

    std::string story;
};

TEST_F(FrameworkTest, APersistentSingletonOutlivesLaterCopies)
{
    EXPECT_FALSE(Keeper<true>::Instance());
    LoadSceneWith<Keeper<true>>(2);
    const Ref<Keeper<true>> first = Keeper<true>::Instance();
    LoadSceneWith<Keeper<true>>(1);
    // Three copies are spawned over the two loads, yet the first is the one left, Init has run
    // once and the warning has been logged once.
    EXPECT_THAT(Scene::Current().FindAll<Keeper<true>>(), testing::ElementsAre(first.Get()));
    EXPECT_EQ(Logged("more than one instance"), 1);
    EXPECT_EQ(Logged("keeper set up"), 1);
}

TEST_F(FrameworkTest, AnOrdinarySingletonGoesWithItsScene)
{
    LoadSceneWith<Keeper<false>>(1);
    EXPECT_TRUE(Keeper<false>::Instance());
    // Loads the scene again with no copies, so an instance found afterwards could only be the one
    // from the previous load.
    LoadSceneWith<Keeper<false>>(0);
    EXPECT_FALSE(Keeper<false>::Instance());
}

struct Ping : GameEvent {};
struct LoudPing : Ping {};

struct Ear : Component {
    Ear(std::string& story, char name) : story(story), name(name) {}

    void Listen() { EventManager::Instance().AddListener(this, &Ear::OnPing); }
    void Leave() { EventManager::Instance().RemoveListener(this, &Ear::OnPing); }

    void OnPing(const Ping&)
    {
        story += name;
        // Runs after the name is written, so a listener's own letter comes before the effects of
        // its hook. An unset Action must be callable and do nothing, as most listeners here leave
        // it empty.
        also();
    }

    std::string& story;
    char name;
    Action also;
};

TEST_F(FrameworkTest, ListenersAreCalledOnceInOrderAndByExactClass)
{
    auto &a = Spawn<Ear>(story, 'a'), &b = Spawn<Ear>(story, 'b');
    // The second listen of a adds nothing, so the first Ping writes "ab". LoudPing reaches nobody
    // although it derives from Ping. Leaving twice is harmless, and listening again puts a behind
    // b, so the last Ping writes "ba".
    for (Ear* ear : {&a, &b, &a})
        ear->Listen();
    Raise(Ping{});
    Raise(LoudPing{});
    a.Leave();
    a.Leave();
    a.Listen();
    Raise(Ping{});
    EXPECT_EQ(story, "abba");
    EXPECT_EQ(EventManager::Instance().DelegateLookupCount(), 2);
}

TEST_F(FrameworkTest, ARaiseCallsTheListenersItBeganWithButNeverADeadOne)
{
    auto &a = Spawn<Ear>(story, 'a'), &removed = Spawn<Ear>(story, 'r'), &dead = Spawn<Ear>(story, 'd'),
         &added = Spawn<Ear>(story, 'n');
    for (Ear* ear : {&a, &removed, &dead})
        ear->Listen();
    // In the first raise a writes its letter and then changes the list. The removed listener is
    // still called, the destroyed one is not, and the added one has to wait, which gives "ar". The
    // second raise finds a and the added one, which gives "an".
    a.also = {this, [&] {
                  removed.Leave();
                  dead.Object().DestroyNow();
                  added.Listen();
              }};
    Raise(Ping{});
    Raise(Ping{});
    EXPECT_EQ(story, "aran");
}

struct Ticker : TickableBehaviour {
    Ticker(std::string& story, char name) : story(story), name(name) {}

    void OnTickableUpdated(float) override
    {
        story += name;
        // Empties the hook before calling it, so it runs in one tick only and a hook may set a new
        // one without losing it.
        std::exchange(once, nullptr)();
    }

    std::string& story;
    char name;
    Action once;
};

TEST_F(FrameworkTest, ChangesDuringATickPassSkipNobodyElse)
{
    Spawn<TickManager>();
    auto &a = Spawn<Ticker>(story, 'a'), &b = Spawn<Ticker>(story, 'b');
    Spawn<Ticker>(story, 'c');
    auto& d = Spawn<Ticker>(story, 'd');
    // b switches off a, itself and d in the middle of the pass and spawns e. c still gets its
    // turn, d loses its own and e joins the running pass: "abce". Once enabled again, a goes to
    // the end: "cea".
    b.once = {this, [&] {
                  for (Ticker* ticker : {&a, &b, &d})
                      ticker->SetEnabled(false);
                  Spawn<Ticker>(story, 'e');
              }};
    RunFrames();
    EXPECT_EQ(std::exchange(story, ""), "abce");
    a.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(story, "cea");
}

// One that rests from its frame ticks comes back in its own place: in the running pass if its turn is still
// to come, otherwise in the next; never twice, and never while it is disabled.
TEST_F(FrameworkTest, ATickableThatRestedTicksAgainInItsPlace)
{
    struct Rester : Ticker {
        using TickableBehaviour::ResumeFrameTicks;
        using Ticker::Ticker;
        void OnTickableUpdated(float dt) override
        {
            Ticker::OnTickableUpdated(dt);
            if (resting)
                PauseFrameTicks();
        }
        bool resting = true;
    };
    Spawn<TickManager>();
    auto& a = Spawn<Ticker>(story, 'a');
    auto& b = Spawn<Rester>(story, 'b');
    auto& c = Spawn<Rester>(story, 'c');
    auto& d = Spawn<Ticker>(story, 'd');
    // The first frame calls all four, and b and c then rest, so the second frame calls a and d:
    // "abcd" and "ad".
    RunFrames(2);
    EXPECT_EQ(std::exchange(story, ""), "abcdad");

    // b is resumed twice before its turn and still ticks once in this pass. c is resumed by d,
    // after its turn has gone by, so it waits for the next pass: "abd", then "abcd". Clearing
    // resting first keeps both from pausing again at once.
    a.once = {this, [&] {
                  b.resting = c.resting = false;
                  b.ResumeFrameTicks();
                  b.ResumeFrameTicks();
              }};
    d.once = {this, [&] { c.ResumeFrameTicks(); }};
    RunFrames(2);
    EXPECT_EQ(std::exchange(story, ""), "abdabcd");

    // Resuming must not bring back a disabled component; c stays silent until it is enabled.
    c.SetEnabled(false);
    c.ResumeFrameTicks();
    RunFrames();
    EXPECT_EQ(story, "abd");
}

// Capitals tick with the physics steps, the others with the frames; neither is called with the ticks it does not
// take, and those that leave a pass skip nobody in it.
TEST_F(FrameworkTest, ATickableIsCalledWithTheTicksItTakesAndNobodyIsSkipped)
{
    struct Stepper : TickableBehaviour {
        Stepper(std::string& story, char name) : story(story), name(name) {}
        void OnTickableFixedUpdated(float) override { story += name; }
        std::string& story;
        char name;
    };
    // Frames and steps interleave in one story, so the letters are split by case before their
    // order is compared.
    const auto told = [this](bool steps) {
        std::string kind;
        std::ranges::copy_if(story, std::back_inserter(kind),
                             [&](char name) { return bool(std::isupper(name)) == steps; });
        return kind;
    };
    const auto times = [](std::string_view text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i)
            repeated += text;
        return repeated;
    };
    Spawn<TickManager>();
    auto& a = Spawn<Ticker>(story, 'a');
    Spawn<Stepper>(story, 'B');
    Spawn<Ticker>(story, 'c');
    auto& d = Spawn<Stepper>(story, 'D');
    RunSeconds(0.5);
    // Half a second holds 30 frames at 60 a second and 25 physics steps at 50 a second.
    EXPECT_EQ(told(false), times("ac", 30));
    EXPECT_EQ(told(true), times("BD", 25));

    // Added anew, at the end.
    for (TickableBehaviour* ticker : std::initializer_list<TickableBehaviour*>{&a, &d}) {
        ticker->SetEnabled(false);
        ticker->SetEnabled(true);
    }
    story.clear();
    RunSeconds(0.1);
    // a has moved behind c, while D was already the last stepper and so keeps its place.
    EXPECT_EQ(told(false), times("ca", 6));
    EXPECT_EQ(told(true), times("BD", 5));
}

TEST_F(FrameworkTest, WeightedDrawsFollowTheWeights)
{
    WeightedRandomizer<int> choice(3, 0);
    // A value of weight 0 must not be drawn, even when it is the only one: the result is 0, not
    // the value 1.
    choice.AddOrUpdateValue(1, 0);
    EXPECT_EQ(choice.GetRandom(), 0);
    // The second weight for 2 replaces 99, so the total is 25 + 75 = 100 and 2 is due in a quarter
    // of 10,000 draws. The tolerance of 150 is about three and a half standard deviations.
    for (const auto& [value, weight] : {std::pair{2, 99}, {3, 75}, {2, 25}})
        choice.AddOrUpdateValue(value, weight);
    std::map<int, int> counts;
    for (int i = 0; i < 10'000; ++i)
        ++counts[choice.GetRandom()];
    // Checked before counts[2] is read, since operator[] on a map would insert a missing key.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[2], 2500, 150);
    EXPECT_EQ(choice.ElementList()[1].AdjustedWeight, 25);
}

TEST_F(FrameworkTest, UtilitiesKeepTheirEdgeCases)
{
    EXPECT_TRUE(StringExtension::IsNullOrWhitespace("\t \n\u3000"));
    EXPECT_FALSE(StringExtension::IsNullOrWhitespace(" a "));

    std::vector list{1, 2, 3};
    IListExtensions::AddValueToList(list, 3, true, 4);
    IListExtensions::AddRangeNoDuplicate2(list, {4, 5, 5});
    EXPECT_THAT(list, testing::ElementsAre(2, 3, 4, 5));
    IListExtensions::Shuffle(list);
    EXPECT_THAT(list, testing::UnorderedElementsAre(2, 3, 4, 5));
    int picks = 0;
    // The condition turns down each pick, so only the limit of 7 tries ends the search.
    IListExtensions::GetRandomItemInList(list, 7, [&](int) { return ++picks < 0; });
    EXPECT_EQ(picks, 7);

    SceneObject& root = SceneObject::Create("Root");
    SceneObject& deep = root.AddChild("First").AddChild("Twin");
    root.AddChild("Twin");
    // The nested Twin wins over the root's direct child because First is searched to its full
    // depth before its next sibling.
    EXPECT_EQ(TransformExtensions::FindDeep(root, "Twin"), &deep);
}

} // namespace
} // namespace Reelmoor
