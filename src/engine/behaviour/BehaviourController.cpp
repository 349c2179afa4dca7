#include "engine/behaviour/BehaviourController.h"

#include <algorithm>
#include <stdexcept>

namespace Reelmoor {
namespace {

const BehaviourState& StateNamed(const BehaviourGraph& graph, const std::string& name)
{
    const auto found = std::ranges::find(graph.states, name, &BehaviourState::name);
    if (found == graph.states.end())
        throw std::invalid_argument("The behaviour graph has no state named " + name);
    return *found;
}

} // namespace

void BehaviourController::SetGraph(BehaviourGraph value)
{
    for (const auto& state : value.states)
        for (const auto& transition : state.transitions)
            StateNamed(value, transition.to);
    for (const auto& transition : value.fromAnyState)
        StateNamed(value, transition.to);
    ResetMachine();
    graph = std::make_shared<const BehaviourGraph>(std::move(value));
}

void BehaviourController::ResetMachine()
{
    current = nullptr;
}

void BehaviourController::StartMachine()
{
    if (current || !graph || graph->states.empty())
        return;
    current = &graph->states.front();
    Run(ActionKind::StateEnter);
}

void BehaviourController::Advance()
{
    if (!current || !Run(ActionKind::StateUpdate))
        return;
    const BehaviourState* next = NextState();
    if (!next || !Run(ActionKind::StateExit))
        return;
    current = next;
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
    for (const auto* transitions : {&current->transitions, &graph->fromAnyState})
        for (const auto& transition : *transitions)
            if (transition.to != current->name && transition.decision->Decide(*this))
                return &StateNamed(*graph, transition.to);
    return nullptr;
}

// False when an action took the machine out of the state, for instance by resetting it.
bool BehaviourController::Run(ActionKind kind)
{
    const auto keptAlive = graph;
    const BehaviourState* state = current;
    for (const auto& action : state->actions) {
        action->DoAction(*this, kind);
        if (current != state)
            return false;
    }
    return true;
}

} // namespace Reelmoor
