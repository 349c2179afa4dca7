/*
 * Drives coroutines on a test component through simulated frames and checks in which frame each
 * wait lets them go on. Sleeper's routines append the frame count to a shared list at chosen
 * points, and the tests start them, run frames and compare the list. Later tests end routines from
 * outside, from within and by an exception. The expected numbers rest on 60 frames to the second.
 */
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

using testing::ElementsAre;

struct Sleeper : Component {
    Routine EveryWait()
    {
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await NextFrame();
        Mark();
        co_await Nap(1);
        Mark();
        co_await Until([this] { return woken; });
        Mark();
    }

    Routine Nap(float seconds) { co_await Seconds(seconds); }

    Routine MarkAfter(Wait wait)
    {
        co_await wait;
        Mark();
    }

    Routine SwitchOff()
    {
        // At 100 characters the string needs heap memory, and since it lives across a wait, that
        // memory is freed only when the coroutine's frame is destroyed.
        const std::string kept(100, 'x');
        co_await NextFrame();
        Object().DestroyNow();
        Mark();
        co_await NextFrame();
        Mark();
    }

    Routine Throw()
    {
        co_await NextFrame();
        throw std::runtime_error("snapped");
    }

    Routine CallThrow()
    {
        co_await Throw();
        Mark();
    }

    void Mark() { frames->push_back(Time::FrameCount()); }

    // Shared, so that a test can hold a copy and still read the marks once the component is gone.
    std::shared_ptr<std::vector<std::int64_t>> frames = std::make_shared<std::vector<std::int64_t>>();
    bool woken = false;
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, StartsAtOnceAndResumesWhenEachWaitEnds)
{
    auto& sleeper = Spawn<Sleeper>();
    const RoutineHandle handle = sleeper.StartRoutine(sleeper.EveryWait());
    RunFrames(100);
    EXPECT_TRUE(handle.IsRunning());
    sleeper.woken = true;
    RunFrames();
    // The start marks 0, the end of the first frame 1, the next frame 2, the nested one-second
    // wait 2 + 60 = 62, and the condition set after frame 100 is seen in 101.
    EXPECT_THAT(*sleeper.frames, ElementsAre(0, 1, 2, 62, 101));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyRealWaitsEndWhileGameTimeStands)
{
    auto& sleeper = Spawn<Sleeper>();
    Time::SetScale(0);
    sleeper.StartRoutine(sleeper.MarkAfter(Seconds(0.1f)));
    sleeper.StartRoutine(sleeper.MarkAfter(RealSeconds(0.5f)));
    RunSeconds(1);
    EXPECT_THAT(*sleeper.frames, ElementsAre(30));
}

TEST_F(RoutineTest, StopsWithItsObjectButNotWithItsComponent)
{
    auto& sleeper = Spawn<Sleeper>();
    sleeper.StartRoutine(sleeper.MarkAfter(NextFrame()));
    sleeper.StartRoutine(sleeper.MarkAfter(Seconds(1)));
    sleeper.SetEnabled(false);
    RunFrames();
    sleeper.Object().SetActive(false);
    // An inactive object does not even run the routine up to its first Mark, which would have
    // added a second 1 to the list.
    EXPECT_FALSE(sleeper.StartRoutine(sleeper.EveryWait()).IsRunning());
    sleeper.Object().SetActive(true);
    RunSeconds(2);
    // The wait of one second ended with the deactivation, so activating the object again does not
    // bring its mark back.
    EXPECT_THAT(*sleeper.frames, ElementsAre(1));
    EXPECT_EQ(Runtime::Get<RoutineScheduler>().Count(), 0u);
}

TEST_F(RoutineTest, MayDestroyItsOwnObject)
{
    auto& sleeper = Spawn<Sleeper>();
    const auto frames = sleeper.frames;
    sleeper.StartRoutine(sleeper.SwitchOff());
    RunFrames(5);
    // The single mark is the one right after DestroyNow: the routine runs on to its next wait and
    // is not resumed from there.
    EXPECT_THAT(*frames, ElementsAre(1));
}

TEST_F(RoutineTest, AnExceptionEndsTheCallerTooAndIsCountedOnce)
{
    auto& sleeper = Spawn<Sleeper>();
    sleeper.StartRoutine(sleeper.CallThrow());
    RunFrames(5);
    EXPECT_TRUE(sleeper.frames->empty());
    // The exception passes through two routines, the inner and its caller, yet counts as one
    // failure.
    ExpectFailures(1);
}

} // namespace
} // namespace Reelmoor
