/*
 * Merges the commands of all the groups into one table. A merge keeps the entry already there, so
 * a name used twice would stay with the earlier group.
 */
#include "playtest/Commands.h"

namespace Reelmoor::playtest {

CommandTable AllCommands()
{
    CommandTable all;
    for (const auto group : {
             DeviceCommands,
             DismissCommands,
             ExpectCommands,
             FishCommands,
             InputCommands,
             MeasureCommands,
             ReportCommands,
             SailCommands,
             ServiceCommands,
             StartCommands,
             StoryCommands,
             TravelCommands,
         })
        all.merge(group());
    return all;
}

} // namespace Reelmoor::playtest
