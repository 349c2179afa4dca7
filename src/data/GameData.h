#pragma once

#include "data/config/FishConfig.h"
#include "data/config/FishingRodConfig.h"
#include "data/config/GameConfig.h"
#include "data/tables/FlagDataCollection.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PetScaleData.h"
#include "data/tables/QuestTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/ShopData.h"
#include "data/tables/SpriteCollection.h"
#include "data/tables/WorldTables.h"

namespace Reelmoor {

class ContentReport;

// Everything under assets/tables, and what derives from it.
struct GameData {
    GameConfig gameConfig;
    FishingRodConfig fishingRodConfig;
    FishConfig fishConfig;

    RawFishInfoData rawFishInfo;
    RawFishingRodInfoData rawFishingRodInfo;
    RawBoatInfoData rawBoatInfo;
    RawCharacterTypeData rawCharacterTypeData;
    RawPetDataData RawPetData;
    Reelmoor::PetScaleData PetScaleData;
    Reelmoor::ShopData ShopData;
    Reelmoor::ShopData ShopDataDaily; // for accessories of the day; the game ships none
    Reelmoor::SpriteCollection SpriteCollection;

    RawChainQuestData rawChainQuestData;
    RawNpcDialougeDataData rawNpcDialougeData;
    RawSideChainQuestData rawSideChainQuestData;
    RawNpcDialougeSideQuestDataData rawNpcDialougeSideQuestData;
    RawDailyQuestData dailyQuestData;

    RawGiftDailyData dailyData;
    RawCrateDataManager crateDataManager;
    RawLuckySpinDataData RawLuckySpinData;
    RawChestInfoData rawChestInfo;
    RawRewardInterDataData RawRewardInterData;

    RawLevelMonneyData RawPlayerData;
    RawRoomInfoData rawRoomInfo;
    NameAiCollectionData rawNameAI;
    Reelmoor::FlagDataCollection FlagDataCollection;

    // Throws a ContentError with the file and row of the first thing that the game could not run with.
    static GameData Load();
    // Reads all that can be read and reports the rest.
    static GameData Load(ContentReport& report);

    // Every value has its row, but for FishType::Default.
    const RawFishInfo& Row(FishType fish) const { return rawFishInfo.rawFishInfos.at(std::size_t(fish)); }
    const RawFishingRodInfo& Row(FishingRodType rod) const
    {
        return rawFishingRodInfo.rawFishingRodInfos.at(std::size_t(rod));
    }
    const RawBoatInfo& Row(BoatType boat) const { return rawBoatInfo.rawBoatInfos.at(std::size_t(boat)); }
    const RawCharacterType& Row(CharacterType outfit) const
    {
        return rawCharacterTypeData.rawCharacterTypes.at(std::size_t(outfit));
    }
    const Reelmoor::RawPetData& Row(PetType pet) const { return RawPetData.rawPetDatas.at(std::size_t(pet)); }
};

// The running game's tables, which GameManager holds.
const GameData& Tables();

// RowOf(FishType::Crab).Gold
template <class Item>
const auto& RowOf(Item item)
{
    return Tables().Row(item);
}

} // namespace Reelmoor
