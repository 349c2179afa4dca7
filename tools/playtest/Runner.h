#pragma once

#include "playtest/Commands.h"

#include <iosfwd>

namespace Reelmoor::playtest {

// Runs the lines in order on whatever scene is loaded. At the first that does not hold it stops, writes the
// line, the reason and what was on screen to `errors`, and returns false.
bool RunScript(Driver& driver, std::istream& script, std::string_view scriptName, std::ostream& errors,
               const CommandTable& commands = AllCommands());

} // namespace Reelmoor::playtest
