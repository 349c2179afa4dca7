#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <cstdint>

namespace Reelmoor {

enum class MapType : std::uint8_t { HomePort = 1, SnowPeak, VolcanoIsland, CoconutIsle, None };
BOOST_DESCRIBE_ENUM(MapType, HomePort, SnowPeak, VolcanoIsland, CoconutIsle, None)

// The islands in the order the story visits them, which is also easiest fish to hardest.
inline constexpr std::array allIslands{MapType::HomePort, MapType::CoconutIsle, MapType::SnowPeak,
                                       MapType::VolcanoIsland};

enum class HouseRoom : std::uint8_t { home_entrance = 1, home_livingroom, home_kitchen, home_fish_collection };
BOOST_DESCRIBE_ENUM(HouseRoom, home_entrance, home_livingroom, home_kitchen, home_fish_collection)

} // namespace Reelmoor
