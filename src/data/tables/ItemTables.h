#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <vector>

// The five tables read by position: row i describes value i of its enumeration. RowOf in GameData.h finds one.

namespace Reelmoor {

struct RawFishInfo {
    Reelmoor::MapType MapType = Reelmoor::MapType::None;
    int id = 0;
    Reelmoor::FishType FishType{};
    Reelmoor::FishRarity FishRarity{};
    int FishStrength = 0;
    int Gold = 0; // what one sells for
    int cup = 0;
    int exp = 0;
    int Gem = 0;         // for the first catch of the species
    float minWeight = 0; // kilograms
    float maxWeight = 0;
    float luckRequired = 0;
    int AppearRate = 0; // its weight in the draw
};
BOOST_DESCRIBE_STRUCT(RawFishInfo, (),
                      (MapType, id, FishType, FishRarity, FishStrength, Gold, cup, exp, Gem, minWeight, maxWeight,
                       luckRequired, AppearRate))

// How a rod or a boat is come by.
struct GearOffer {
    Reelmoor::BuyType BuyType{};
    int Gold = 0;
    int Diamon = 0;         // the price in gems
    int CountVid = 0;       // the price in rewarded ads
    bool DoubleVid = false; // without it, the shop unlocks the item at the first ad
    int Cup = 0;            // granted on unlocking
    bool ShowInShop = false;
};
BOOST_DESCRIBE_STRUCT(GearOffer, (), (BuyType, Gold, Diamon, CountVid, DoubleVid, Cup, ShowInShop))

struct RawFishingRodInfo : GearOffer {
    int id = 0;
    Reelmoor::FishingRodType FishingRodType{};
    Reelmoor::FishingRodRarity FishingRodRarity{};
    int FishingRodStrength = 0;
    int reducedFishStrength = 0; // shortens the strength bar
    float luck = 0;
};
BOOST_DESCRIBE_STRUCT(RawFishingRodInfo, (GearOffer),
                      (id, FishingRodType, FishingRodRarity, FishingRodStrength, reducedFishStrength, luck))

struct RawBoatInfo : GearOffer {
    int id = 0;
    Reelmoor::BoatType BoatType{};
    Reelmoor::BoatRarity BoatRarity{};
    int BoatSpeed = 0; // metres a second
};
BOOST_DESCRIBE_STRUCT(RawBoatInfo, (GearOffer), (id, BoatType, BoatRarity, BoatSpeed))

// An outfit.
struct RawCharacterType {
    Reelmoor::CharacterType CharacterType{};
    Reelmoor::BuyType BuyType{};
    int Price = 0; // in what BuyType names: for Video, rewarded ads
    int Luck = 0;
    int Power = 0; // strength
    int Cup = 0;
    Reelmoor::SkinRarity SkinRarity{};
};
BOOST_DESCRIBE_STRUCT(RawCharacterType, (), (CharacterType, BuyType, Price, Luck, Power, Cup, SkinRarity))

struct RawPetData {
    Reelmoor::PetType PetType{};
    Reelmoor::BuyType BuyType{};
    int CountVid = 0;
    bool DoubleVid = false;
    int Gem = 0;
    int Dolla = 0;             // the price in gold
    float x = 1, y = 1, z = 1; // the model's scale
    int Cup = 0;
    int Luck = 0;
    int Power = 0;
    Reelmoor::SkinRarity SkinRarity{};
};
BOOST_DESCRIBE_STRUCT(RawPetData, (),
                      (PetType, BuyType, CountVid, DoubleVid, Gem, Dolla, x, y, z, Cup, Luck, Power, SkinRarity))

struct RawFishInfoData {
    std::vector<RawFishInfo> rawFishInfos;
};

struct RawFishingRodInfoData {
    std::vector<RawFishingRodInfo> rawFishingRodInfos;
};

struct RawBoatInfoData {
    std::vector<RawBoatInfo> rawBoatInfos;
};

struct RawCharacterTypeData {
    std::vector<RawCharacterType> rawCharacterTypes;
};

struct RawPetDataData {
    std::vector<RawPetData> rawPetDatas;
};

} // namespace Reelmoor
