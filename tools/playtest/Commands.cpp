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
             ServiceCommands,
             StartCommands,
             TravelCommands,
         })
        all.merge(group());
    return all;
}

} // namespace Reelmoor::playtest
