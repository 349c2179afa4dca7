/*
 * Runs a machine of integer states that react to integer events. An event, sent to the machine or
 * through a state, is looked up among the current state's transitions, and ChangeToState then runs
 * the exit actions, swaps the state and runs the enter actions. Every kind of action goes through
 * ProcessStateAction.
 */
#include "core/fsm/FSM.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

#include <algorithm>

namespace Reelmoor {

void FSMState::AddTransition(int eventId, FSMState& destination)
{
    // Only the address is kept, so the destination has to live as long as this state is used.
    if (!transitionMap.try_emplace(eventId, &destination).second)
        Log::Error("state {} already contains transition for {}", id, eventId);
}

FSMState* FSMState::GetTransition(int eventId) const
{
    const auto entry = transitionMap.find(eventId);
    return entry == transitionMap.end() ? nullptr : entry->second;
}

void FSMState::SendEvent(int eventId)
{
    // The machine answers for its current state, which need not be this one.
    owner.SendEvent(eventId);
}

void FSMState::AddAction(std::shared_ptr<FSMAction> action)
{
    const FSMAction& added = *action;
    // Compares pointers, so two separate actions of one class are both accepted.
    if (std::ranges::find(actions, action) != actions.end()) {
        Log::Warning("This state already contains {}", TypeName(typeid(added)));
        return;
    }
    if (&added.GetOwner() != this)
        Log::Warning("This state doesn't own {}", TypeName(typeid(added)));
    actions.push_back(std::move(action));
}

FSMState* FSM::AddState(int id)
{
    // The first id is the key, the second goes to the state's constructor. Map nodes don't move,
    // so pointers to states survive later additions.
    const auto [entry, isNew] = stateMap.try_emplace(id, id, *this);
    if (isNew)
        return &entry->second;
    Log::Warning("The FSM already contains: {}", id);
    return nullptr;
}

void FSM::Start(int stateId)
{
    if (const auto entry = stateMap.find(stateId); entry != stateMap.end())
        ChangeToState(entry->second);
    else
        Log::Warning("The FSM doesn't contain: {}", stateId);
}

void FSM::ChangeToState(FSMState& state)
{
    // The exit actions run while the old state is still current. On the first start there is none,
    // and nothing runs.
    ExitState(currentState);
    previousState = std::exchange(currentState, &state);
    EnterState(state);
}

void FSM::SendEvent(int eventId)
{
    if (FSMState* destination = ResolveTransition(eventId))
        ChangeToState(*destination);
    else
        Log::Warning("The current state has no transition for event {}", eventId);
}

FSMState* FSM::ResolveTransition(int eventId) const
{
    return currentState ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::ProcessStateAction(FSMState* state, StateActionType type, float dt)
{
    // An action that causes a transition cuts the rest of the list short.
    const FSMState* const stateAtStart = currentState;
    // The index and the size are read afresh each time, because an action may add others to the
    // list. If the second of three enter actions changes the state, the third doesn't run.
    for (std::size_t i = 0; state && i < state->GetActions().size() && currentState == stateAtStart; ++i) {
        FSMAction& action = *state->GetActions()[i];
        switch (type) {
        case StateActionType::OnEnter: action.OnEnter(); break;
        case StateActionType::OnExit: action.OnExit(); break;
        case StateActionType::OnUpdate: action.OnUpdate(dt); break;
        case StateActionType::OnFixUpdate: action.OnFixUpdate(dt); break;
        case StateActionType::OnDestroy: action.OnDestroy(); break;
        }
    }
}

} // namespace Reelmoor
