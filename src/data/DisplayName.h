#pragma once

#include "engine/base/Enum.h"

#include <string>
#include <string_view>

namespace Reelmoor {

// A name from the code as a player should read it: "RGBMusic" is "RGB Music", "home_entrance" is "Home Entrance".
// Names that saves have frozen with a slip in them are put right on the way.
std::string DisplayName(std::string_view name);

template <DescribedEnum E>
std::string DisplayName(E value)
{
    return DisplayName(EnumName(value));
}

// Rods all end in what they are: "Silver Rod", "Amber Rod", "Neptune Trident".
enum class FishingRodType;
std::string DisplayName(FishingRodType rod);

} // namespace Reelmoor
