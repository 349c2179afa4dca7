#pragma once

#include "engine/base/Random.h"
#include "engine/storage/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Reelmoor::GameHelper {

// Swaps every position with one drawn from the whole list.
template <class T>
std::vector<T>& MixElementList(std::vector<T>& list)
{
    for (auto position = list.begin(); position != list.end(); ++position)
        std::iter_swap(position, list.begin() + Random::Int(0, int(list.size())));
    return list;
}

inline std::vector<std::string>& MixStringList(std::vector<std::string>& list)
{
    return MixElementList(list);
}

// Shuffles both and pairs them, "prefix suffix". Throws std::invalid_argument when there are too few suffixes.
std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix, std::vector<std::string>& suffixes);

// Not clamped.
inline float Remap(float value, float from1, float to1, float from2, float to2)
{
    return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

// Without one trailing `value`.
inline std::string TrimEnd(std::string_view source, std::string_view value)
{
    return std::string(source.substr(0, source.size() - (source.ends_with(value) ? value.size() : 0)));
}

// A list as the record {"Items": [...]}.
template <class T>
struct Wrapper {
    std::vector<T> Items;
    BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
};

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false)
{
    constexpr int indent = 4;
    const std::string compact = Reelmoor::ToJson(Wrapper<T>{array});
    return prettyPrint ? JsonNode::Parse(compact, "list").Dump(indent) : compact;
}

// An empty text is an empty list, and a record without items is no list. Throws a ContentError for anything else.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json)
{
    if (json.empty())
        return std::vector<T>{};
    const JsonNode record = JsonNode::Parse(json, "list");
    return record.Has("Items") ? std::optional(Read<Wrapper<T>>(record, RecordStyle::Stored).Items) : std::nullopt;
}

} // namespace Reelmoor::GameHelper
