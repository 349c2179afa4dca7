#pragma once

#include <filesystem>

namespace Reelmoor::playtest {

// A sheet for each island: from the sea, from above, and as the player sees its places.
void DrawIslandSheets(const std::filesystem::path& folder);

} // namespace Reelmoor::playtest
