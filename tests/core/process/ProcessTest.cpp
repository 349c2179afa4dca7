/*
 * Steps processes by hand and checks when they start, end, get cancelled and write to their
 * targets, then does the like for a small state machine. Launch hands a process to the fixture's
 * own manager, which advances through explicit UpdateProcesses calls, so time moves by just the
 * seconds a test passes in. The rythmer test differs in that engine time drives its manager. The
 * state machine's test reads the order of events from the log.
 */
#include "core/fsm/FSM.h"
#include "core/process/CountDownProcess.h"
#include "core/process/FadeProcesses.h"
#include "core/process/LinearInterpolateProcess.h"
#include "core/process/ProcessManager.h"
#include "core/process/Vector3InterpolateProcess.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

using testing::ElementsAre;

class ProcessTest : public EngineTest {
protected:
    template <class T, class... Args>
    std::shared_ptr<T> Launch(Args&&... args)
    {
        auto process = std::make_shared<T>(std::forward<Args>(args)...);
        manager.LaunchProcess(process);
        return process;
    }

    ProcessManager manager;
    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(ProcessTest, FollowUpsStartAfterATerminationButNotAfterACancel)
{
    const auto next = std::make_shared<TimedProcess>(9), never = std::make_shared<TimedProcess>(9);
    const auto again = Launch<TimedProcess>(1), cancelled = Launch<TimedProcess>(1);
    again->Attach(next);
    // Attaching twice isn't filtered out: next is launched twice and gets the time twice in an
    // update. That makes a count of 3 with the restarted process, and a time of 2 after one
    // further second.
    again->Attach(next);
    again->TerminateCallback.Add(this, [&] { again->Start(); });
    cancelled->Attach(never);
    cancelled->Cancel();
    manager.UpdateProcesses(1);
    EXPECT_EQ(manager.Count(), 3u);
    // A follow-up starts from zero in the update that ends its predecessor and gets none of that
    // update's time.
    EXPECT_EQ(next->T(), 0);
    EXPECT_EQ(never->State(), ProcessState::CREATED);
    manager.UpdateProcesses(1);
    EXPECT_EQ(next->T(), 2);
}

TEST_F(ProcessTest, ACountdownTicksOnceAnUpdateAndCatchesUpSilently)
{
    std::vector<int> heard;
    const auto countdown = std::make_shared<CountDownProcess>(10, 0);
    countdown->TimeUpdateCallback.Add(this, [&](int value) { heard.push_back(value); });
    manager.LaunchProcess(countdown);
    const auto steady = Launch<CountDownProcessPause>(10, 0);
    // One long update still takes off a single tick, so both countdowns go from 10 to 9 and not to
    // 6.
    manager.UpdateProcesses(3.5f);
    // Time that passes on the calendar during a pause is made up on resuming: 9 - 4 = 5, and then
    // 60 seconds stop at 0 and end the process. The callback hears none of it, and steady leaves
    // the pause out.
    for (const auto& [seconds, left] : {std::pair{4, 5}, {60, 0}}) {
        manager.PauseProcesses(true);
        runtime->GameClock().ShiftCalendar(std::chrono::seconds(seconds));
        manager.PauseProcesses(false);
        EXPECT_EQ(countdown->Current(), left);
    }
    EXPECT_EQ(countdown->State(), ProcessState::TERMINATED);
    EXPECT_EQ(steady->Current(), 9);
    EXPECT_THAT(heard, ElementsAre(10, 9));
}

TEST_F(ProcessTest, FadesWriteEachStepAndTheirEndEvenInNoTime)
{
    auto& image = object.Add<Image>();
    Launch<FadeInProcess>(1.f, image);
    std::vector<float> alphas;
    while (manager.Count() > 0) {
        manager.UpdateProcesses(0.25f);
        alphas.push_back(image.Alpha());
    }
    // Quarters are exact in binary, so the alphas can be compared without a tolerance.
    EXPECT_THAT(alphas, ElementsAre(0.75f, 0.5f, 0.25f, 0));
    Launch<FadeOutProcess>(0.f, image, 0.5f, true);
    // Even with no duration and no elapsed time, the end value must be written.
    manager.UpdateProcesses(0);
    EXPECT_EQ(image.Alpha(), 0.5f);
}

TEST_F(ProcessTest, AConstantSpeedValueAlwaysEnds)
{
    // At 100 the value passes 7 in the first update, at -100 it would run away from it and at 0 it
    // would never move. All three must finish on exactly 7 within two updates.
    for (const float speed : {100.f, -100.f, 0.f}) {
        const auto slide = Launch<TransformMoveXProcess>(object, 0.f, 7.f, speed);
        manager.UpdateProcesses(1);
        manager.UpdateProcesses(1);
        EXPECT_EQ(manager.Count(), 0u) << speed;
        EXPECT_EQ(object.Position().x, 7);
    }
    // Equal end points leave nothing to cover, so the process ends in the first short update.
    Launch<TranformInterpolateProcess>()->SetInfo(object, Vec3(2), Vec3(2), 1);
    manager.UpdateProcesses(0.01f);
    EXPECT_EQ(manager.Count(), 0u);
    EXPECT_THAT(object.Position(), IsNear(Vec3(2)));
}

TEST_F(ProcessTest, AnInterpolationWaitsOutItsDelayAndCompletesOnceWithoutItsTarget)
{
    int completions = 0;
    Launch<TransformScaleProcess>()->SetInfo(object, Vec3(0), Vec3(4), 1, 0.5f, [](float t) { return t * t; },
                                             {this, [&] { ++completions; }});
    // The 0.1 seconds beyond the delay are not carried into the interpolation: the scale is still
    // 1. The next 0.25 seconds give 4 * 0.25 * 0.25 = 0.25.
    manager.UpdateProcesses(0.6f);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1)));
    manager.UpdateProcesses(0.25f);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(0.25f)));
    // Losing its target must end the process without a write to the dead object, and the
    // completion still runs once.
    object.DestroyNow();
    manager.UpdateProcesses(1);
    EXPECT_EQ(manager.Count(), 0u);
    EXPECT_EQ(completions, 1);
}

TEST_F(ProcessTest, TheRythmerDrivesItsManagerOnlyWhenAsked)
{
    auto& rythmer = object.Add<ProcessRythmer>();
    const auto process = std::make_shared<TimedProcess>(9);
    rythmer.Manager().LaunchProcess(process);
    RunSeconds(1);
    rythmer.useEngineTime = false;
    RunSeconds(1);
    EXPECT_NEAR(process->T(), 1, 1e-3);
}

// Sends its event from inside OnEnter, so the machine can change state while the old state still
// has enter actions to run. It logs first, which keeps the entries in the order of entering.
struct Announce : FSMAction {
    Announce(FSMState& owner, int eventId) : FSMAction(owner), eventId(eventId) {}

    void OnEnter() override
    {
        Log::Info("entered {}", GetOwner().GetId());
        GetOwner().SendEvent(eventId);
    }

    int eventId;
};

using FSMTest = EngineTest;

TEST_F(FSMTest, AnEventFromAnEnterActionCutsItsStateShort)
{
    FSM machine("tide");
    FSMState &low = *machine.AddState(1), &high = *machine.AddState(2);
    EXPECT_FALSE(machine.AddState(1));
    low.AddTransition(7, high);
    // A second transition for the same event is refused and the first stays, so event 7 leads to
    // high.
    low.AddTransition(7, low);
    low.Add<Announce>(7);
    // Must not run: the first Announce has already moved the machine on, which is why "entered 1"
    // is logged once.
    low.Add<Announce>(7);
    high.Add<Announce>(8);
    // Before Start the machine is in state 0, meaning none, so the event is logged and dropped.
    machine.SendEvent(7);
    EXPECT_EQ(machine.GetCurrentState(), 0);
    machine.Start(1);
    EXPECT_EQ(machine.GetCurrentState(), 2);
    EXPECT_EQ(machine.GetPreviousState(), 1);
    // An action belongs to the state it was made for; high refuses one owned by low.
    high.AddAction(low.GetActions()[0]);
    EXPECT_THAT(logLines,
                ElementsAre("The FSM already contains: 1", "state 1 already contains transition for 7",
                            "The current state has no transition for event 7", "entered 1", "entered 2",
                            "The current state has no transition for event 8", "This state doesn't own Announce"));
}

} // namespace
} // namespace Reelmoor
