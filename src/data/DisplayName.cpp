/*
 * Turns identifiers into names fit for display. A match in the table of respellings wins; any
 * other name is split into words at underscores and capitals. The rod overload strips its prefix,
 * takes the same path and adds "Rod" where needed.
 */
#include "data/DisplayName.h"

#include "data/types/ItemTypes.h"

#include <cctype>
#include <map>

namespace Reelmoor {

namespace {

// Keys must equal the whole name, case included, and rods are looked up without their prefix:
// "Rod_Peal" finds "Peal" and becomes "Pearl Rod".
const std::map<std::string_view, std::string_view> respellings{
    {"Peal", "Pearl"},
    {"PazamaCardinal", "Pajama Cardinal"},
    {"BleekersDamsel", "Bleeker's Damsel"},
    {"ThunderPumkin", "Thunder Pumpkin"},
    {"CatGodess", "Cat Goddess"},
    {"FlamingCrogi", "Flaming Corgi"},
    {"NightWindDear", "Night Wind Deer"},
    {"UniCornPirazel", "Unicorn Pirazel"},
    {"GirlDefault", "Default Girl"},
    {"DeerBig", "Big Deer"},
    {"Speedboat", "Racing Boat"}, // beside SpeedBoat in the same shop
    {"home_livingroom", "Home Living Room"},
};

bool IsUpper(char letter)
{
    // The cast is needed because a negative char is undefined behavior for the cctype functions.
    return std::isupper(static_cast<unsigned char>(letter));
}

bool IsLower(char letter)
{
    return std::islower(static_cast<unsigned char>(letter));
}

// A capital starts a word after a small letter, or when it ends a run of capitals and a small letter follows.
bool StartsWord(std::string_view name, std::size_t index)
{
    if (index == 0 || name[index - 1] == '_')
        return true;
    // In "ABCRod" the R starts a word, giving "ABC Rod". A capital after a digit does not.
    const bool smallFollows = index + 1 < name.size() && IsLower(name[index + 1]);
    return IsUpper(name[index]) && (IsLower(name[index - 1]) || (IsUpper(name[index - 1]) && smallFollows));
}

} // namespace

std::string DisplayName(std::string_view name)
{
    if (const auto respelled = respellings.find(name); respelled != respellings.end())
        return std::string(respelled->second);

    std::string words;
    for (std::size_t index = 0; index < name.size(); ++index) {
        if (name[index] == '_')
            continue;
        // Judged on the original name, so a skipped underscore still splits: "home_bed" becomes
        // "Home Bed". Leading or doubled underscores add no extra space.
        const bool startsWord = StartsWord(name, index);
        if (startsWord && !words.empty())
            words += ' ';
        words += startsWord ? char(std::toupper(static_cast<unsigned char>(name[index]))) : name[index];
    }
    return words;
}

std::string DisplayName(FishingRodType rod)
{
    constexpr std::string_view prefix = "Rod_";
    std::string_view name = EnumName(rod);
    if (name.starts_with(prefix))
        name.remove_prefix(prefix.size());
    const bool saysWhatItIs = name.ends_with("Rod") || name.ends_with("Trident");
    return DisplayName(name) + (saysWhatItIs ? "" : " Rod");
}

} // namespace Reelmoor
