#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Reelmoor {

class BehaviourController;

enum class ActionKind { StateEnter, StateUpdate, StateExit };

// Something a state does.
class BehaviourAction {
public:
    virtual ~BehaviourAction() = default;
    virtual void DoAction(BehaviourController& controller, ActionKind kind) = 0;
};

// The yes or no that guards a transition.
class BehaviourDecision {
public:
    virtual ~BehaviourDecision() = default;
    virtual bool Decide(BehaviourController& controller) = 0;
};

struct BehaviourTransition {
    std::shared_ptr<BehaviourDecision> decision;
    std::string to;
};

struct BehaviourState {
    std::string name;
    std::vector<std::shared_ptr<BehaviourAction>> actions;
    std::vector<BehaviourTransition> transitions;
};

// The first state is where a machine starts. State names are unique.
struct BehaviourGraph {
    std::vector<BehaviourState> states;
    // Tried in every state, after its own; one that leads to the present state is passed over.
    std::vector<BehaviourTransition> fromAnyState;
};

} // namespace Reelmoor
