#pragma once

#include <filesystem>
#include <string_view>

namespace Reelmoor::playtest {

// Writes the contact sheets of one family, or of all when `family` is empty. A folder or a recipe under
// assets/models also counts as a family, so that work in progress can be looked at.
void DrawSheets(const std::filesystem::path& folder, std::string_view family);

} // namespace Reelmoor::playtest
