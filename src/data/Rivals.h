#pragma once

#include <string>

namespace Reelmoor {

// The simulated anglers who share the island the player is on.
inline constexpr int botsPerIsland = 15;

// For a bot or a row of the leaderboard. Four digits when the table of names is empty.
std::string RandomRivalName();

} // namespace Reelmoor
