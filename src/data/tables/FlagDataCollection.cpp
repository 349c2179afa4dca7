/*
 * Finds a country's flag by name and its name by region code. GetCountryFlag needs GetData to have
 * run, while CountryName searches the rows directly.
 */
#include "data/tables/FlagDataCollection.h"

#include "engine/storage/Json.h"

#include <algorithm>
#include <cctype>

namespace Reelmoor {

Sprite FlagOf(std::string_view regionCode)
{
    std::string name = "flags/";
    // Unsigned, because tolower is undefined for negative values.
    for (const unsigned char letter : regionCode)
        name += char(std::tolower(letter));
    return name;
}

std::string FlagDataCollection::CountryName(std::string_view regionCode) const
{
    // Rows are matched by sprite path, so "VN" finds the row whose Flag is "flags/vn".
    const auto found = std::ranges::find(rawFlagData.rawFlags, FlagOf(regionCode), &RawFlag::Flag);
    return found == rawFlagData.rawFlags.end() ? std::string() : found->FlagName;
}

Sprite FlagDataCollection::GetCountryFlag(const std::string& name) const
{
    const auto found = FlagDictionary.find(name);
    return found == FlagDictionary.end() ? whiteFlag : found->second;
}

void FlagDataCollection::GetData()
{
    FlagDictionary.clear();
    // The first row keeps the name; a repeat throws and leaves the dictionary partly filled.
    for (const RawFlag& row : rawFlagData.rawFlags)
        if (!FlagDictionary.emplace(row.FlagName, row.Flag).second)
            throw ContentError(fmt::format("tables/flags.json: rows[{}]: repeats {}", row.FlagID, row.FlagName));
}

} // namespace Reelmoor
