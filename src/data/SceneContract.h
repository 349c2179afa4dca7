#pragma once

#include "engine/scene/LayerMask.h"

#include <string_view>

// The tags and layers by which the world and the rules recognise each other.
namespace Reelmoor {

namespace tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Map = "Map";                   // an island's area
inline constexpr std::string_view Home = "Home";                 // the home area
inline constexpr std::string_view WaterSwiming = "WaterSwiming"; // the sea as swimmers and boats meet it
inline constexpr std::string_view Water = "Water";               // the sea as bait meets it
inline constexpr std::string_view StopBoat = "StopBoat";         // ends a boat ride
inline constexpr std::string_view Boat = "Boat";                 // a boat's boarding volume
} // namespace tags

namespace layers {
inline constexpr int Default = 0; // ground: terrain, piers, floors
inline constexpr int Zone = 2;    // trigger volumes, which only the player enters
inline constexpr int Player = 3;
inline constexpr int SwimWater = 4;
inline constexpr int UI = 5;
inline constexpr int Obstacle = 6; // walls, rocks and trunks
inline constexpr int Ladder = 7;
inline constexpr int Stair = 8;
inline constexpr int BaitWater = 9;
inline constexpr int Bait = 10;
inline constexpr int Fish = 11;
inline constexpr int Boat = 12;
inline constexpr int Bot = 13;
inline constexpr int Pet = 14;
inline constexpr int Preview = 15;  // drawn only by the cameras of shop previews
inline constexpr int Boundary = 16; // the edge of the world
inline constexpr int Guide = 17;    // the guide line, which close-ups leave out
inline constexpr int Wall = 18;     // what the camera stays in front of, besides the ground
} // namespace layers

} // namespace Reelmoor
