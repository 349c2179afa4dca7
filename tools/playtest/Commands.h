#pragma once

#include "playtest/Script.h"

#include <functional>
#include <map>
#include <string>

namespace Reelmoor::playtest {

class Driver;

// Takes its arguments from the line, and throws a ScriptError when it does not hold.
using Command = std::function<void(Driver&, Line&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

// One for each file in commands/.
CommandTable DeviceCommands();
CommandTable DismissCommands();
CommandTable ExpectCommands();
CommandTable FishCommands();
CommandTable InputCommands();
CommandTable MeasureCommands();
CommandTable ReportCommands();
CommandTable SailCommands();
CommandTable ServiceCommands();
CommandTable StartCommands();
CommandTable StoryCommands();
CommandTable TravelCommands();

CommandTable AllCommands();

} // namespace Reelmoor::playtest
