#pragma once

namespace Reelmoor {

class ContentReport;
struct GameData;

// Every outfit, trader, quest giver and accessory of the tables has a model that builds within its budget,
// and the state machines load.
void CheckPeople(const GameData& data, ContentReport& report);

} // namespace Reelmoor
