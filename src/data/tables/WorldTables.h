#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Reelmoor {

inline constexpr int maxLevel = 200;

struct RawLevelMonney {
    int level = 0;
    int exp = 0; // to get here from the level before
};
BOOST_DESCRIBE_STRUCT(RawLevelMonney, (), (level, exp))

// A piece of the player's house.
struct RawRoomInfo {
    Reelmoor::HouseRoom HouseRoom = Reelmoor::HouseRoom::home_entrance;
    int id = 0; // its step in the room's order of building, from 1
    int Gold = 0;
    int cup = 0;
    std::string Name; // of the scene object that it builds
};
BOOST_DESCRIBE_STRUCT(RawRoomInfo, (), (HouseRoom, id, Gold, cup, Name))

// The name of a rival or a bot.
struct NameAiCollection {
    std::string name;
};

// A scripted bite. The game ships no such table.
struct RawCatchFish {
    int Time = 0;
    Reelmoor::FishType FishType{};
};

struct RawLevelMonneyData {
    std::vector<RawLevelMonney> rawLevelMonneys;
};

struct RawRoomInfoData {
    std::vector<RawRoomInfo> rawRoomInfos;
};

struct NameAiCollectionData {
    std::vector<NameAiCollection> nameAiCollections;
};

struct RawCatchFishData {
    std::vector<RawCatchFish> rawCatchFishs;
};

} // namespace Reelmoor
