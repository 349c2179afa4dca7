/*
 * Implements the expect command, whose first word selects a check on visibility, text or a stored
 * preference. Each check is a condition that the driver keeps running the game to meet, and it
 * becomes a ScriptError only when the patience runs out.
 */
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasQueries.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"

#include <fmt/format.h>

#include <algorithm>

namespace Reelmoor::playtest {
namespace {

constexpr double Patience = 10; // seconds

void ExpectVisibility(Driver& driver, const std::string& name, bool wanted)
{
    const auto holds = [&] {
        const SceneObject* object = FindActive(name);
        // An object that is absent or inactive counts as hidden, so expecting "hidden" holds for a
        // name that matches nothing.
        return (object && canvas::IsVisible(*object)) == wanted;
    };
    // Named also finds inactive objects for the message, and throws its own error if there is none
    // at all.
    if (!driver.RunUntil(holds, Patience))
        throw ScriptError(fmt::format("{} is {}", Named(name).Path(), wanted ? "hidden" : "still visible"));
}

void ExpectText(Driver& driver, const std::string& wanted)
{
    const auto contains = [&](const std::string& text) { return text.find(wanted) != text.npos; };
    if (!driver.RunUntil([&] { return std::ranges::any_of(canvas::VisibleTexts(), contains); }, Patience))
        throw ScriptError(fmt::format("no visible text contains \"{}\"", wanted));
}

// The stored type decides how the text is read. A float 1.1 widened to double differs from the
// double 1.1, so both sides are compared as floats.
bool Equals(const PrefValue& value, const std::string& text)
{
    // Reals were stored from floats, and "1.1" means that float.
    if (const auto* real = std::get_if<double>(&value))
        return ParseNumber<float>(text) == float(*real);
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return ParseNumber<std::int64_t>(text) == *integer;
    return std::get<std::string>(value) == text;
}

void ExpectPref(Driver& driver, Line& line)
{
    const std::string key = line.Word();
    // With nothing after the key, the wanted value is the empty string, which Text would refuse to
    // return.
    const std::string wanted = line.IsEmpty() ? "" : line.Text();
    // HasKey comes first because at throws on a missing key, and the key may appear while waiting.
    if (driver.RunUntil([&] { return Prefs::HasKey(key) && Equals(Prefs::All().at(key), wanted); }, Patience))
        return;
    const auto describe = [](const auto& value) { return fmt::to_string(value); };
    throw ScriptError(
        fmt::format("{} is {}", key, Prefs::HasKey(key) ? visit(describe, Prefs::All().at(key)) : "not set"));
}

void Expect(Driver& driver, Line& line)
{
    const std::string kind = line.Word();
    if (kind == "visible" || kind == "hidden")
        ExpectVisibility(driver, line.Text(), kind == "visible");
    else if (kind == "text")
        ExpectText(driver, line.Text());
    else if (kind == "pref")
        ExpectPref(driver, line);
    else
        throw ScriptError("expect takes visible, hidden, text or pref");
}

} // namespace

CommandTable ExpectCommands()
{
    return {{"expect", Expect}};
}

} // namespace Reelmoor::playtest
