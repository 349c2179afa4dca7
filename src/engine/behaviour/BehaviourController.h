#pragma once

#include "engine/behaviour/BehaviourGraph.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Reelmoor {

// Runs a BehaviourGraph on a character, one step a frame. A subclass that would rather step it from its
// own tick overrides Update to do nothing.
class BehaviourController : public Component {
public:
    // Stops the machine. Throws std::invalid_argument for a transition to a state that is not there.
    void SetGraph(BehaviourGraph value);

    // Stops the machine and forgets its state, without running exit actions.
    void ResetMachine();
    // Enters the first state, unless it is running already.
    void StartMachine();
    // Runs the state's update actions, then takes the first transition whose decision holds.
    void Advance();

    bool IsStopped() const { return current == nullptr; }
    // Empty while stopped.
    std::string_view StateName() const;
    // The present state's place in the graph's list. Meaningless while stopped.
    std::size_t StateIndex() const { return currentIndex; }

protected:
    void Update() override;

private:
    const BehaviourState* NextState();
    bool Run(ActionKind kind);

    // A state's ways out, in the order they are tried, less those that lead back to it. What a step reads,
    // packed: each bot's machine steps every frame, from a cold cache.
    struct Choice {
        BehaviourDecision* decision;
        std::size_t to;
    };
    struct Machine {
        BehaviourGraph graph;
        std::vector<std::vector<Choice>> choices; // by state
    };

    std::shared_ptr<const Machine> machine;
    const BehaviourState* current = nullptr;
    std::size_t currentIndex = 0;
};

} // namespace Reelmoor
