#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/RewardTypes.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Reelmoor {

// What the calendar, the crates and the wheel hand out. GiftType says which of the other fields counts.
struct PrizeRow {
    int Slot = 0;
    Reelmoor::GiftType GiftType{};
    int ValueGift = 0; // gems or gold
    Reelmoor::FishingRodType FishingRodType{};
    Reelmoor::BoatType BoatType{};
    Reelmoor::CharacterType CharacterType{};
    Reelmoor::PetType PetType{};
};
BOOST_DESCRIBE_STRUCT(PrizeRow, (), (Slot, GiftType, ValueGift, FishingRodType, BoatType, CharacterType, PetType))

// Slot counts the calendar's days from 1.
using RawGiftDaily = PrizeRow;

struct RawCrateItem : PrizeRow {
    float percentGet = 0;
};
BOOST_DESCRIBE_STRUCT(RawCrateItem, (PrizeRow), (percentGet))

using RawCosmicCrate = RawCrateItem;
using RawLuxuryCrate = RawCrateItem;

// Slot is the place on the wheel, 1 to wheelSlotCount.
struct RawLuckySpinData : PrizeRow {
    float percentGet = 0;
    int minCountSpin = 0; // spins since the last jackpot before it can be won

    // It wins as soon as it can be won, whatever the others weigh: the wheel calls its jackpot guaranteed.
    bool IsCertain() const { return percentGet >= 100; }
};
BOOST_DESCRIBE_STRUCT(RawLuckySpinData, (PrizeRow), (percentGet, minCountSpin))

inline constexpr int wheelSlotCount = 8;
inline constexpr int jackpotSlot = 1;

struct RawChestInfo {
    Reelmoor::ChestRarity ChestRarity = Reelmoor::ChestRarity::Rare;
    int id = 0;
    Reelmoor::RewardType RewardType{};
    float PercentAppear = 0;
    int Gold = 0;
    int Diamond = 0;
    int Diamond2 = 0;
};
BOOST_DESCRIBE_STRUCT(RawChestInfo, (), (ChestRarity, id, RewardType, PercentAppear, Gold, Diamond, Diamond2))

// A tile of the ad break.
struct RawRewardInterData {
    int id = 0;
    Reelmoor::RewardType RewardType{};
    int Gem = 0;
    int Dolla = 0; // gold
};
BOOST_DESCRIBE_STRUCT(RawRewardInterData, (), (id, RewardType, Gem, Dolla))

struct RawGiftDailyData {
    std::vector<RawGiftDaily> rawGiftDailys;
};

struct RawLuckySpinDataData {
    std::vector<RawLuckySpinData> rawLuckySpinDatas;
};

struct RawChestInfoData {
    std::vector<RawChestInfo> rawChestInfos;
};

struct RawRewardInterDataData {
    std::vector<RawRewardInterData> rawRewardInterDatas;
};

struct RawCosmicCrateData {
    std::vector<RawCosmicCrate> rawCosmicCrates;
};

struct RawLuxuryCrateData {
    std::vector<RawLuxuryCrate> rawLuxuryCrates;
};

struct RawCrateDataManager {
    RawCosmicCrateData cosmicData;
    RawLuxuryCrateData luxuryData;

    // A copy, the caller's to change.
    std::vector<RawCrateItem> GetData(CrateType type) const
    {
        return type == CrateType::CosmicCrate ? cosmicData.rawCosmicCrates : luxuryData.rawLuxuryCrates;
    }
};

} // namespace Reelmoor
