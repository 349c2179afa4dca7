#pragma once

#include <filesystem>

namespace Reelmoor::playtest {

// Outfits from the front and the back, and their portraits.
void DrawOutfitSheets(const std::filesystem::path& folder);
void DrawAccessorySheets(const std::filesystem::path& folder);
// Traders and quest givers.
void DrawNpcSheets(const std::filesystem::path& folder);
// One strip for each movement, played through the real state machines.
void DrawAnimationSheets(const std::filesystem::path& folder);

} // namespace Reelmoor::playtest
