#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Reelmoor {

struct LeaderboardEntry {
    std::string playerName;
    int cupPoints = 0;
    int rank = 0;    // 1 is best; those just below a beginner are past 1000
    int country = 0; // a language code that is stored but never shown
    bool isPlayer = false;
};

// Best first. The view's rows share the entries, and keep theirs through a rebuild until they are refreshed.
using LeaderboardEntries = std::vector<std::shared_ptr<LeaderboardEntry>>;

} // namespace Reelmoor
