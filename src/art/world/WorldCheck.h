#pragma once

namespace Reelmoor {

class ContentReport;
struct BakedIsland;
struct GameData;

// That everything on the island can be walked to, cast from and climbed.
void CheckIsland(const BakedIsland& island, ContentReport& report);

// Bakes the world, checks each island, and looks for everyone and everything that the tables name.
void CheckWorld(const GameData& data, ContentReport& report);

} // namespace Reelmoor
