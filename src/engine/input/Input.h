#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Runtime.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Reelmoor {

// The one queue between the player and the game. What is pushed takes effect at the start of the next frame.
// Losing focus or pausing lets go of every finger and key.
class Input : public System {
public:
    static Input& Current() { return Runtime::Get<Input>(); }

    void Push(InputEvent event);

    // This frame's events, oldest first.
    const std::vector<InputEvent>& Events() const { return events; }
    // Nothing once the finger is lifted.
    std::optional<Vec2> FingerPosition(int id) const;
    bool IsHeld(Key key) const { return held.contains(key); }
    // In this frame.
    bool WasPressed(Key key) const;
    // From WASD, the arrow keys or a StickEvent; at most 1 long.
    Vec2 Stick() const;

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Input}; }
    void OnAppEvent(AppEvent event) override;

private:
    // False for an event that means nothing, such as a move of a finger that is not down.
    bool Track(const InputEvent& event);

    std::vector<InputEvent> queued, events;
    std::map<int, Vec2> fingers;
    std::set<Key> held;
    Vec2 tilt;
};

} // namespace Reelmoor
