/*
 * Runs a graph of named states, one step per Update. SetGraph checks the graph and turns its state
 * names into indices, and StartMachine then enters the first state. A step runs the update
 * actions, takes the first transition whose decision agrees, and runs the exit and enter actions
 * around the change. Actions may reset the machine midway, which ends the step.
 */
#include "engine/behaviour/BehaviourController.h"

#include <algorithm>
#include <stdexcept>

namespace Reelmoor {
namespace {

std::size_t StateNamed(const BehaviourGraph& graph, const std::string& name)
{
    const auto found = std::ranges::find(graph.states, name, &BehaviourState::name);
    if (found == graph.states.end())
        throw std::invalid_argument("The behaviour graph has no state named " + name);
    return std::size_t(found - graph.states.begin());
}

} // namespace

void BehaviourController::SetGraph(BehaviourGraph value)
{
    // Built and checked aside, so a graph that throws leaves the running machine untouched.
    Machine made{std::move(value), {}};
    const auto& states = made.graph.states;
    // The search returns the first match, so a repeated name yields an index lower than i.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (StateNamed(made.graph, states[i].name) != i)
            throw std::invalid_argument("The behaviour graph has two states named " + states[i].name);
    // Checked apart, for a graph without states.
    for (const auto& transition : made.graph.fromAnyState)
        StateNamed(made.graph, transition.to);
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto& choices = made.choices.emplace_back();
        const auto& anyState = made.graph.fromAnyState;
        // The state's own transitions come first and so win over those from any state. Transitions
        // back to the same state are dropped.
        for (const auto* transitions : {&states[i].transitions, &anyState})
            for (const auto& transition : *transitions)
                if (const std::size_t to = StateNamed(made.graph, transition.to); to != i)
                    choices.push_back({transition.decision.get(), to});
    }
    // The current state points into the old machine, so it is cleared before that is replaced.
    ResetMachine();
    machine = std::make_shared<const Machine>(std::move(made));
}

void BehaviourController::ResetMachine()
{
    current = nullptr;
}

void BehaviourController::StartMachine()
{
    if (current || !machine || machine->graph.states.empty())
        return;
    current = &machine->graph.states.front();
    currentIndex = 0;
    Run(ActionKind::StateEnter);
}

void BehaviourController::Advance()
{
    // A false Run means the state is no longer current, so nothing more may be done with it.
    if (!current || !Run(ActionKind::StateUpdate))
        return;
    const BehaviourState* next = NextState();
    if (!next || !Run(ActionKind::StateExit))
        return;
    current = next;
    currentIndex = std::size_t(next - machine->graph.states.data());
    Run(ActionKind::StateEnter);
}

std::string_view BehaviourController::StateName() const
{
    return current ? std::string_view(current->name) : std::string_view();
}

void BehaviourController::Update()
{
    Advance();
}

const BehaviourState* BehaviourController::NextState()
{
    const auto& states = machine->graph.states;
    for (const Choice& choice : machine->choices[currentIndex])
        if (choice.decision->Decide(*this))
            return &states[choice.to];
    return nullptr;
}

// False when an action took the machine out of the state, for instance by resetting it.
bool BehaviourController::Run(ActionKind kind)
{
    // An action may call SetGraph, and this copy keeps the list being walked alive until the loop
    // is left.
    const auto keptAlive = machine;
    const BehaviourState* state = current;
    for (const auto& action : state->actions) {
        action->DoAction(*this, kind);
        if (current != state)
            return false;
    }
    return true;
}

} // namespace Reelmoor
