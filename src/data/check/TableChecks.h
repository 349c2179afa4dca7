#pragma once

#include "data/check/ContentReport.h"

namespace Reelmoor {

struct GameData;

// What the game cannot run without: a row for everything that is looked up, and numbers it can work with.
void CheckRows(const GameData& data, ContentReport& report);

// What would leave a player stuck: references to nothing, and talks without lines.
void CheckQuests(const GameData& data, ContentReport& report);

// Every item can be come by in the way its row says, and every prize is something the game can grant.
void CheckRoads(const GameData& data, ContentReport& report);

// Every icon and flag that a table names is there.
void CheckIcons(const GameData& data, ContentReport& report);

// RowName("fish", 3) is "tables/fish.json: rows[3]".
inline std::string RowName(std::string_view table, std::size_t row)
{
    return fmt::format("tables/{}.json: rows[{}]", table, row);
}

} // namespace Reelmoor
