#pragma once

#include "engine/math/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace Reelmoor::playtest {

class Driver;

// A player with no plan and no patience. It favours the controls that it has tried least, so that it gets
// everywhere, and it starts casts and boat trips only to wander off in the middle of them.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver) {}

    // One antic and the pause after it.
    void Act();
    // Takes its hands off the screen and the stick.
    void Rest();

private:
    void Tap();
    void TapWithTwoFingers();
    void PressOrRelease();
    void Drag();
    void PushStick();
    void ReleaseStick();
    void UseKeyboard();
    void LeaveTheGame();
    void BackOut();
    void Visit();
    void Cast();
    void Sail();

    Vec2 SomePixel();
    // False, and nothing is done, while something covers the HUD.
    bool GoToAPier();
    bool TapIfOffered(std::string_view name);

    Driver& driver;
    std::map<std::string, int> tries; // by the control's path
};

} // namespace Reelmoor::playtest
