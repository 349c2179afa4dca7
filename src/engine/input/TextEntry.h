#pragma once

#include "engine/input/InputEvent.h"

#include <memory>
#include <string>

namespace Reelmoor {

// One line being typed. Enter confirms it; Escape, another entry or dropping it cancels it.
class TextEntry {
public:
    enum class State { Editing, Done, Canceled };
    static constexpr int DefaultLimit = 40;

    // The text starts selected, so that typing replaces it. `limit` counts characters.
    static std::shared_ptr<TextEntry> Begin(std::string text, int limit = DefaultLimit);
    // The one being edited, or null.
    static std::shared_ptr<TextEntry> Current();

    State Status() const { return state; }
    bool IsActive() const { return state == State::Editing; }
    const std::string& Text() const { return text; }
    bool IsSelected() const { return selected; }

    void Confirm() { End(State::Done); }
    void Cancel() { End(State::Canceled); }
    void Handle(const InputEvent& event);

private:
    void End(State outcome);
    void Type(const std::string& typed);
    void Erase();

    std::string text;
    int limit = DefaultLimit;
    State state = State::Editing;
    bool selected = true;
};

} // namespace Reelmoor
