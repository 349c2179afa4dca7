#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Math.h"

#include <string>
#include <variant>

namespace Reelmoor {

enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Enter, Escape, Backspace, B, C };
BOOST_DESCRIBE_ENUM(Key, W, A, S, D, Up, Down, Left, Right, Space, Enter, Escape, Backspace, B, C)

// Positions are in pixels from the screen's bottom left corner. The mouse is finger 0.
struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    int id = 0;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    float notches = 0; // away from the player is positive
};

struct KeyEvent {
    Key key = Key::Enter;
    bool down = true;
};

// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

// Holds the stick at a tilt until the next such event.
struct StickEvent {
    Vec2 tilt;
};

using InputEvent = std::variant<FingerEvent, WheelEvent, KeyEvent, TextEvent, StickEvent>;

} // namespace Reelmoor
