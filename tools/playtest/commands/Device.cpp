#include "engine/scene/Runtime.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

namespace Reelmoor::playtest {
namespace {

void ShiftClock(Driver& driver, Line& line)
{
    using namespace std::chrono;
    const duration<double> shift(line.Number());
    if (abs(shift) > years(1000))
        throw ScriptError("that is too far to move the clock");
    driver.Game().GameClock().ShiftCalendar(duration_cast<microseconds>(shift));
    driver.RunFrames();
}

void SetFocus(Driver& driver, Line& line)
{
    driver.Game().SetFocus(line.Choice("on", "off"));
    driver.RunFrames();
}

// As on a phone, the game loses focus before it goes to the background and regains it after it comes back.
void SetPaused(Driver& driver, Line& line)
{
    Runtime& game = driver.Game();
    if (line.Choice("on", "off")) {
        game.SetFocus(false);
        game.SetPaused(true);
    } else {
        game.SetPaused(false);
        game.SetFocus(true);
    }
    driver.RunFrames();
}

} // namespace

CommandTable DeviceCommands()
{
    return {
        {"clock", ShiftClock},
        {"focus", SetFocus},
        {"pause", SetPaused},
    };
}

} // namespace Reelmoor::playtest
