/*
 * Prints the state of the running game as JSON for whoever drives the script: visible texts,
 * controls, stored prefs and objects by name. Each command builds one value and passes it to
 * Print, which other commands use for their own results too.
 */
#include "playtest/commands/Report.h"

#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasQueries.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace Reelmoor::playtest {
namespace {

using nlohmann::json;

// To a thousandth, without the noise of a float's last digits.
json Rounded(std::initializer_list<float> numbers)
{
    // Widening to double comes first: 0.1f becomes 0.10000000149, is rounded as 100 thousandths
    // and prints as 0.1.
    json list = json::array();
    for (const double number : numbers)
        list.push_back(std::round(number * 1000) / 1000);
    return list;
}

void PrintControls(Driver& driver, Line&)
{
    json list = json::array();
    // The canvas counts y upward and a script downward, so the top edge is the screen's height
    // less max.y: 1080 - 1000 gives 80.
    for (const auto& [object, rect] : canvas::Controls())
        list.push_back({{"name", object->Name()},
                        {"path", object->Path()},
                        {"rect", Rounded({rect.min.x, Screen::Size().y - rect.max.y, rect.Size().x, rect.Size().y})}});
    Print(driver, list);
}

void PrintPrefs(Driver& driver, Line&)
{
    json store = json::object();
    for (const auto& [key, value] : Prefs::All())
        store[key] = visit([](const auto& stored) { return json(stored); }, value);
    Print(driver, store);
}

void PrintObjects(Driver& driver, Line& line)
{
    json list = json::array();
    // Objects switched off, by themselves or by a parent, are left out.
    for (const SceneObject* object : AllNamed(line.Text()))
        if (const Vec3 at = object->Position(); object->IsActiveInHierarchy())
            list.push_back({{"name", object->Name()}, {"position", Rounded({at.x, at.y, at.z})}});
    Print(driver, list);
}

} // namespace

void Print(Driver& driver, const json& value)
{
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    driver.Output() << value.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
}

CommandTable ReportCommands()
{
    return {
        {"texts", [](Driver& driver, Line&) { Print(driver, canvas::VisibleTexts()); }},
        {"controls", PrintControls},
        {"prefs", PrintPrefs},
        {"objects", PrintObjects},
    };
}

} // namespace Reelmoor::playtest
