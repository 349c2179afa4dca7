#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace Reelmoor::playtest {

// The icons of one of the ItemFamilies, by its folder.
void DrawItemSheets(const std::filesystem::path& folder, std::string_view family);
// Every boat with someone aboard, from where the game's camera follows.
void DrawRiderSheets(const std::filesystem::path& folder);
// Any models, each from its own view and labelled with its triangle count.
void DrawModelSheets(const std::filesystem::path& folder, std::string_view title, std::span<const std::string> models);
// One model, large, from every side.
void DrawTurnaround(const std::filesystem::path& folder, std::string_view model);

} // namespace Reelmoor::playtest
