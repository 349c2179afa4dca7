#pragma once

#include "engine/storage/Prefs.h"
#include "engine/storage/Record.h"

#include <algorithm>
#include <functional>
#include <limits>

// Reading and writing the profile's values. A save is outside input: nothing read here is trusted.
namespace Reelmoor::stored {

// Hands the JSON under `key`, if there is any, to `read`. When it is no JSON or `read` throws a ContentError,
// the value is moved to `key` + "_unreadable", where somebody may yet rescue it, and the result is false.
bool ReadJson(std::string_view key, const std::function<void(const JsonNode&)>& read);

// Each gives the fallback for a value that is missing or out of range.
int Int(std::string_view key, int fallback, int least, int most = std::numeric_limits<int>::max());
inline int Count(std::string_view key)
{
    return Int(key, 0, 0);
}
float Bonus(std::string_view key);

template <DescribedEnum E>
E Enum(std::string_view key, E fallback)
{
    return EnumFromInt<E>(Prefs::GetInt(key, int(fallback))).value_or(fallback);
}

// The list of a record such as {"items":[...]}; empty when it cannot be read.
template <class Element>
std::vector<Element> LoadList(std::string_view key, std::string_view member = "items")
{
    std::vector<Element> list;
    ReadJson(key, [&](const JsonNode& record) {
        if (!record.Has(member))
            record.Fail(fmt::format("has no \"{}\"", member));
        list = Read<std::vector<Element>>(record[member], RecordStyle::Stored);
    });
    return list;
}

// Does not flush.
template <class Entries, class ToElement = std::identity>
void SaveList(std::string_view key, const Entries& entries, ToElement toElement = {}, std::string_view member = "items")
{
    JsonWriter writer;
    writer.BeginObject().Key(member).BeginArray();
    for (const auto& entry : entries)
        Write(writer, toElement(entry));
    Prefs::SetString(key, writer.EndArray().EndObject().Text());
}

// The entry of that type, appended if there is none: records keep the order in which their entries came.
template <class Element, class Type>
Element& Entry(std::vector<Element>& entries, Type type)
{
    const auto found = std::ranges::find(entries, type, &Element::type);
    return found != entries.end() ? *found : entries.emplace_back(Element{.type = type});
}

} // namespace Reelmoor::stored
