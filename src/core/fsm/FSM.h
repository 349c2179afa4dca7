#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Reelmoor {

class FSM;
class FSMState;

enum class StateActionType : std::uint8_t { OnEnter = 1, OnExit, OnUpdate, OnFixUpdate, OnDestroy };

// Something a state does. FSMState::Add makes one and adds it to its owner.
class FSMAction {
public:
    explicit FSMAction(FSMState& owner) : owner(owner) {}
    virtual ~FSMAction() = default;

    FSMState& GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnFixUpdate(float /*dt*/) {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

private:
    FSMState& owner;
};

class FSMState {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}

    int GetId() const { return id; }

    // The first destination of an event stays.
    void AddTransition(int eventId, FSMState& destination);
    FSMState* GetTransition(int eventId) const;
    void SendEvent(int eventId);

    template <class Action, class... Args>
    std::shared_ptr<Action> Add(Args&&... args)
    {
        auto action = std::make_shared<Action>(*this, std::forward<Args>(args)...);
        AddAction(action);
        return action;
    }

    // Another state's action is added too, with a warning.
    void AddAction(std::shared_ptr<FSMAction> action);
    const std::vector<std::shared_ptr<FSMAction>>& GetActions() const { return actions; }

private:
    int id;
    FSM& owner;
    std::map<int, FSMState*> transitionMap;
    std::vector<std::shared_ptr<FSMAction>> actions;
};

// A state machine with integer states and events, driven by its owner.
class FSM {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name; }

    // Null when the id is taken.
    FSMState* AddState(int id);
    void Start(int stateId);
    void ChangeToState(FSMState& state);
    // Runs the state's enter actions without making it current.
    void EnterState(FSMState& state) { ProcessStateAction(&state, StateActionType::OnEnter); }
    void SendEvent(int eventId);

    void Update(float dt) { ProcessStateAction(currentState, StateActionType::OnUpdate, dt); }
    void FixUpdate(float dt) { ProcessStateAction(currentState, StateActionType::OnFixUpdate, dt); }
    void Destroy() { ProcessStateAction(currentState, StateActionType::OnDestroy); }

    // 0 when there is none.
    int GetCurrentState() const { return currentState ? currentState->GetId() : 0; }
    int GetPreviousState() const { return previousState ? previousState->GetId() : 0; }

private:
    void ExitState(FSMState* state) { ProcessStateAction(state, StateActionType::OnExit); }
    FSMState* ResolveTransition(int eventId) const;
    void ProcessStateAction(FSMState* state, StateActionType type, float dt = 0);

    std::string name;
    FSMState *currentState = nullptr, *previousState = nullptr;
    std::map<int, FSMState> stateMap;
};

} // namespace Reelmoor
