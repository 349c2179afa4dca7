/*
 * Turns script lines about touch, stick, keys, text and waiting into calls on the Driver. The
 * table picks a function by the line's first word, and that function takes its arguments off the
 * Line in the order they were written or from the end.
 */
#include "engine/input/TextEntry.h"
#include "engine/time/Time.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"

#include <boost/algorithm/string/predicate.hpp>

namespace Reelmoor::playtest {
namespace {

void Drag(Driver& driver, Line& line)
{
    // A script's pixels are a picture's: y grows downward.
    const double down = line.LastNumber(), right = line.LastNumber();
    driver.Drag(driver.Aim(line.Text()), {right, -down});
}

void Stick(Driver& driver, Line& line)
{
    const double x = line.Number(), y = line.Number();
    driver.SetStick({x, y});
}

void PressKey(Driver& driver, Line& line)
{
    const std::string word = line.Word();
    const std::string_view name = boost::iequals(word, "Return") ? "Enter" : std::string_view(word);
    // Case is ignored on both sides, so "space" and "Space" press the same key.
    for (const Key key : EnumValues<Key>)
        if (boost::iequals(EnumName(key), name))
            return driver.PressKey(key);
    throw ScriptError(fmt::format("the game reads no key {}, only {}", word, fmt::join(EnumValues<Key>, ", ")));
}

void Type(Driver& driver, Line& line)
{
    // The field may open a moment after the tap that asks for it, so it gets one second.
    if (!driver.RunUntil([] { return TextEntry::Current() != nullptr; }, 1))
        throw ScriptError("nothing is asking for text");
    driver.Type(line.IsEmpty() ? "" : line.Text());
}

void RunMonkey(Driver& driver, Line& line)
{
    Monkey monkey(driver);
    for (const double end = Time::RealNow() + line.Seconds(); Time::RealNow() < end;)
        monkey.Act();
    monkey.Rest();
}

} // namespace

CommandTable InputCommands()
{
    return {
        {"wait", [](Driver& driver, Line& line) { driver.RunSeconds(line.Seconds()); }},
        {"tap", [](Driver& driver, Line& line) { driver.Tap(line.Text()); }},
        {"press", [](Driver& driver, Line& line) { driver.Press(driver.Aim(line.Text())); }},
        {"release", [](Driver& driver, Line&) { driver.Release(); }},
        {"drag", Drag},
        {"stick", Stick},
        {"key", PressKey},
        {"type", Type},
        {"monkey", RunMonkey},
    };
}

} // namespace Reelmoor::playtest
