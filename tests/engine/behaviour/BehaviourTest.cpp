/*
 * Runs a small state machine whose actions write to a string, and checks the order of entering,
 * acting and leaving, the choice of transitions and the stop. It also checks that a faulty graph
 * is refused.
 */
#include "engine/behaviour/BehaviourController.h"
#include "support/EngineTest.h"

#include <array>

namespace Reelmoor {
namespace {

struct Note : BehaviourAction {
    explicit Note(std::string& trace) : trace(trace) {}

    void DoAction(BehaviourController& controller, ActionKind kind) override
    {
        // The kind is used as an index, so its values must run 0, 1, 2 for entering, acting and
        // leaving.
        trace += fmt::format("{}{} ", std::array{"+", "", "-"}[std::size_t(kind)], controller.StateName());
    }

    std::string& trace;
};

struct Always : BehaviourDecision {
    bool Decide(BehaviourController&) override { return true; }
};

using BehaviourTest = EngineTest;

TEST_F(BehaviourTest, AMachineEntersEachStateOnceAndRestsWhileStopped)
{
    std::string trace;
    const auto note = std::make_shared<Note>(trace);
    const auto always = std::make_shared<Always>();
    auto& machine = Spawn<BehaviourController>();
    // A transition to an unknown state is refused, and so are two states of one name.
    EXPECT_THROW(machine.SetGraph({{{"Idle"}}, {{always, "Nowhere"}}}), std::invalid_argument);
    EXPECT_THROW(machine.SetGraph({{{"Idle"}, {"Idle"}}}), std::invalid_argument);
    // A state's own ways out come before those from any state, and none leads back to where it is.
    machine.SetGraph({{{"Idle", {note}, {{always, "Rest"}}}, {"Rest", {note}}, {"Move", {note}}}, {{always, "Move"}}});
    // Frames before StartMachine must leave no trace.
    RunFrames();
    machine.StartMachine();
    RunFrames(3);
    machine.ResetMachine();
    RunFrames();
    EXPECT_TRUE(machine.IsStopped());
    // Idle takes its own way to Rest, Rest has none and takes the general one to Move, and Move
    // stays put. The reset adds no "-Move": it stops the machine without running the leaving
    // action.
    EXPECT_EQ(trace, "+Idle Idle -Idle +Rest Rest -Rest +Move Move ");
}

} // namespace
} // namespace Reelmoor
