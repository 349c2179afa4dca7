#pragma once

#include "engine/storage/Assets.h"
#include "engine/storage/Record.h"

#include <optional>

// Data assets are the JSON files under assets/, named without their extension.
// A path that would leave assets/ finds nothing.
namespace Reelmoor::RuntimeAssetUtils {

// Every one in a folder and below it, in the order of their paths.
inline std::vector<JsonNode> GetDataAssetsFromResources(std::string_view path)
{
    std::vector<JsonNode> found;
    for (const std::string& asset : Assets::ListDeep(path))
        if (asset.ends_with(".json"))
            found.push_back(Assets::ReadJson(asset));
    return found;
}

// Nothing when there is no such file, or it does not hold a T.
template <class T>
std::optional<T> GetDataAssetFromResources(std::string_view path)
{
    try {
        return Read<T>(Assets::ReadJson(std::string(path) + ".json"));
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

// Nothing for no objects; a missing entry stays missing. Throws std::bad_cast for one that does not hold a T.
template <class T>
std::optional<std::vector<std::optional<T>>> GetDataAssetArray(const std::vector<JsonNode>& objects)
{
    if (objects.empty())
        return std::nullopt;
    std::vector<std::optional<T>> typed;
    try {
        for (const JsonNode& object : objects)
            typed.push_back(object ? std::optional(Read<T>(object)) : std::nullopt);
    } catch (const ContentError&) {
        throw std::bad_cast();
    }
    return typed;
}

} // namespace Reelmoor::RuntimeAssetUtils
