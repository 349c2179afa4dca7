#include "data/tables/FlagDataCollection.h"

#include "engine/storage/Json.h"

namespace Reelmoor {

Sprite FlagDataCollection::GetCountryFlag(const std::string& name) const
{
    const auto found = FlagDictionary.find(name);
    return found == FlagDictionary.end() ? whiteFlag : found->second;
}

void FlagDataCollection::GetData()
{
    FlagDictionary.clear();
    for (const RawFlag& row : rawFlagData.rawFlags)
        if (!FlagDictionary.emplace(row.FlagName, row.Flag).second)
            throw ContentError(fmt::format("tables/flags.json: rows[{}]: repeats {}", row.FlagID, row.FlagName));
}

} // namespace Reelmoor
