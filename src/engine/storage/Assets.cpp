/*
 * Turns asset names into paths below one root folder, and reads or lists what is there. The
 * readers and listings go through Path, which refuses a name that climbs out of the root. Bundled
 * looks in the data folder itself, whatever root was set.
 */
#include "engine/storage/Assets.h"

#include <SDL_filesystem.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Reelmoor {
namespace fs = std::filesystem;
namespace {

fs::path chosenRoot;

const fs::path& DataFolder()
{
    static const fs::path folder = [] {
        // SDL hands over a string that the caller frees, or null, in which case the working folder
        // serves.
        const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
        const fs::path beside = base ? base.get() : ".";
        // The "bundled" folder is the telltale: a program in /usr/bin without one beside it gets
        // /usr/share/reelmoor.
        return fs::exists(beside / "bundled") ? beside : (beside / "../share/reelmoor").lexically_normal();
    }();
    return folder;
}

bool StaysInside(const fs::path& relative)
{
    // Normalised first, so that inner steps cancel out: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused.
    const fs::path normal = relative.lexically_normal();
    return !normal.has_root_path() && (normal.empty() || *normal.begin() != "..");
}

} // namespace

const fs::path& Assets::Root()
{
    static const fs::path defaultRoot = DataFolder() / "assets";
    return chosenRoot.empty() ? defaultRoot : chosenRoot;
}

void Assets::SetRoot(fs::path folder)
{
    chosenRoot = std::move(folder);
}

fs::path Assets::Path(std::string_view asset)
{
    if (!StaysInside(asset))
        throw ContentError(fmt::format("{}: lies outside the assets folder", asset));
    return Root() / fs::path(asset).lexically_normal();
}

bool Assets::Exists(std::string_view asset)
{
    std::error_code error;
    // StaysInside comes first because Path would throw; here an outside path is just not there.
    return StaysInside(asset) && fs::is_regular_file(Path(asset), error);
}

std::string Assets::ReadText(std::string_view asset)
{
    return ReadFile(Path(asset));
}

JsonNode Assets::ReadJson(std::string_view asset)
{
    return JsonNode::Parse(ReadText(asset), std::string(asset));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : fs::directory_iterator(Path(folder), error))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Assets::ListDeep(std::string_view folder)
{
    std::vector<std::string> paths;
    std::error_code error;
    if (StaysInside(folder))
        for (const auto& entry : fs::recursive_directory_iterator(Path(folder), error))
            if (entry.is_regular_file())
                paths.push_back(entry.path().lexically_relative(Root()).generic_string());
    std::ranges::sort(paths);
    return paths;
}

fs::path Assets::Bundled(std::string_view file)
{
    return DataFolder() / "bundled" / file;
}

std::string ReadFile(const fs::path& file)
{
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a folder opens as a stream without an error, hence the second test.
    if (!stream || fs::is_directory(file, error))
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

} // namespace Reelmoor
