/*
 * Runs a script line by line, looking up the first word of each in the command table and handing
 * the rest to that command. Whatever std::exception comes out ends the run, and the report joins
 * its message to a description of the screen taken at that moment.
 */
#include "playtest/Runner.h"

#include "engine/base/Failure.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasQueries.h"
#include "playtest/Names.h"

#include <fmt/ranges.h>

#include <istream>
#include <ostream>

namespace Reelmoor::playtest {
namespace {

std::string DescribeScreen()
{
    std::vector<std::string> controls;
    for (const canvas::Control& control : canvas::Controls())
        controls.push_back(control.object->Name());
    std::string description = fmt::format("  after {:.1f} s\n  texts: {}\n  controls: {}\n", Time::RealNow(),
                                          fmt::join(canvas::VisibleTexts(), " | "), fmt::join(controls, ", "));
    if (const SceneObject* player = FindPlayer()) {
        const Vec3 at = player->Position();
        description += fmt::format("  player: ({:.1f}, {:.1f}, {:.1f})\n", at.x, at.y, at.z);
    }
    return description;
}

// The line is a private copy that the command consumes piece by piece. Leftover arguments are
// therefore noticed only after the command has acted, and a failed callback fails the line even
// though the command itself returned normally.
void RunLine(Driver& driver, Line line, const CommandTable& commands)
{
    if (line.IsEmpty())
        return;
    const std::string word = line.Word();
    const auto command = commands.find(word);
    if (command == commands.end())
        throw ScriptError("there is no command " + word);
    command->second(driver, line);
    line.ExpectEnd();
    if (Failures::Count() > 0)
        throw ScriptError("a callback failed: " + Failures::First());
}

} // namespace

bool RunScript(Driver& driver, std::istream& script, std::string_view scriptName, std::ostream& errors,
               const CommandTable& commands)
{
    std::string text;
    // Blank and comment lines count too, so the number matches the script as an editor shows it.
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            RunLine(driver, Line(text), commands);
        } catch (const std::exception& error) {
            errors << fmt::format("{}: line {}: {}\n  {}\n{}", scriptName, number, text, error.what(),
                                  DescribeScreen());
            return false;
        }
    }
    return true;
}

} // namespace Reelmoor::playtest
