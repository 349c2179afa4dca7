/*
 * Packs int lists and 64-bit numbers into text in Prefs and parses them back, logging text that is
 * no number and carrying on.
 */
#include "data/profile/KeyValueStoreExtension.h"

#include "engine/base/Log.h"
#include "engine/base/ParseNumber.h"
#include "engine/storage/Prefs.h"

#include <fmt/ranges.h>

namespace Reelmoor {

void KeyValueStoreExtension::SetListInt(std::string_view key, const std::vector<int>& list)
{
    // An empty list becomes empty text, which GetListInt reads back as nothing, just like a
    // missing key.
    Prefs::SetString(key, fmt::to_string(fmt::join(list, ",")));
}

std::optional<std::vector<int>> KeyValueStoreExtension::GetListInt(std::string_view key)
{
    const std::string text = Prefs::GetString(key);
    if (text.empty())
        return std::nullopt;

    std::vector<int> list;
    // For "1,0,4", start goes 0, 2, 4 and then 6, which is past the size of 5 and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::string piece = text.substr(start, text.find(',', start) - start);
        if (const auto number = ParseNumber<int>(piece))
            list.push_back(*number);
        else
            Log::Error("GetListInt error : parse to int failed : {}", piece);
        start += piece.size() + 1;
    }
    return list;
}

void KeyValueStoreExtension::SetLong(std::string_view key, std::int64_t value)
{
    Prefs::SetString(key, std::to_string(value));
}

std::int64_t KeyValueStoreExtension::GetLong(std::string_view key, std::int64_t defaultValue)
{
    // The default goes in as text, so a missing key takes the same path as a stored number.
    const std::string text = Prefs::GetString(key, std::to_string(defaultValue));
    if (const auto number = ParseNumber<std::int64_t>(text))
        return *number;
    Log::Warning("GetLong: {} holds \"{}\", which is no number; using {}", key, text, defaultValue);
    return defaultValue;
}

} // namespace Reelmoor
