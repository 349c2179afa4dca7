#pragma once

#include "data/types/FlagType.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Reelmoor {

// FlagOf("VN") is "flags/vn".
Sprite FlagOf(std::string_view regionCode);

struct RawFlag {
    int FlagID = 0;
    Reelmoor::FlagType FlagType{};
    std::string FlagName; // the country's English name
    Sprite Flag;
};

struct RawFlagData {
    std::vector<RawFlag> rawFlags;
};

struct FlagDataCollection {
    RawFlagData rawFlagData;
    std::map<std::string, Sprite> FlagDictionary; // by FlagName
    Sprite whiteFlag = "icons/flag_white";

    // The white flag for a country that has none.
    Sprite GetCountryFlag(const std::string& name) const;
    // The FlagName for a two-letter code in either case, "VN"; empty for a country that has no flag.
    std::string CountryName(std::string_view regionCode) const;
    // Rebuilds FlagDictionary from the rows. Throws a ContentError for a repeated name.
    void GetData();
};

} // namespace Reelmoor
