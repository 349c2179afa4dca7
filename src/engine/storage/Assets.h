#pragma once

#include "engine/storage/Json.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Reelmoor {

// The files that ship with the game. Paths are written from assets/: "tables/fish.json".
// Reading is safe from any thread. What is missing or broken throws a ContentError that names the file.
class Assets {
public:
    // The assets/ folder beside the program, or the installed one, unless SetRoot chose another.
    static const std::filesystem::path& Root();
    // An empty path restores the default.
    static void SetRoot(std::filesystem::path folder);

    // Throws for a path that would leave assets/.
    static std::filesystem::path Path(std::string_view asset);
    static bool Exists(std::string_view asset);
    static std::string ReadText(std::string_view asset);
    static JsonNode ReadJson(std::string_view asset);
    // The names, without extension and sorted, of the files directly in a folder.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");
    // The paths, sorted, of the files in a folder and below it.
    static std::vector<std::string> ListDeep(std::string_view folder);

    // A file that the build copied from a package: "Quicksand-Bold.ttf", "iso_3166-1.json", "flags/vn.png".
    static std::filesystem::path Bundled(std::string_view file);
};

// Any file, whole. Throws a ContentError when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

} // namespace Reelmoor
