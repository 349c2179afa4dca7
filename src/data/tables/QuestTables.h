#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/QuestTypes.h"
#include "data/types/RewardTypes.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Reelmoor {

// What chain quests and side quests have in common.
struct QuestRow {
    int QuestId = 0;
    Reelmoor::FishRarity FishRarity{};                         // for CatchFishRarity
    Reelmoor::FishType FishType = Reelmoor::FishType::Default; // for CatchFishType
    std::string Destination;                                   // a marker in the world, or the person to meet
    std::string QuestDescription;
    std::string QuestTitle;
    int TargetQty = 0;
    Reelmoor::QuestNpc QuestNpc{};
    bool isMissionDialouge = false;
    std::string NPCName;
};
BOOST_DESCRIBE_STRUCT(QuestRow, (),
                      (QuestId, FishRarity, FishType, Destination, QuestDescription, QuestTitle, TargetQty, QuestNpc,
                       isMissionDialouge, NPCName))

struct RawChainQuest : QuestRow {
    Reelmoor::ChainQuestType ChainQuestType{};
    Reelmoor::RewardType RewardType{};
    int RewardQuantity = 0;
};
BOOST_DESCRIBE_STRUCT(RawChainQuest, (QuestRow), (ChainQuestType, RewardType, RewardQuantity))

struct RawSideChainQuest : QuestRow {
    Reelmoor::SideQuestType SideQuestType{};
    int ChainQuestUnlock = 0; // the QuestId of the chain quest after which it is offered
    int RewardGold = 0;
    int RewardDiamond = 0;
    std::string Reply; // for TalkToNpc: what the person at the Destination says
};
BOOST_DESCRIBE_STRUCT(RawSideChainQuest, (QuestRow),
                      (SideQuestType, ChainQuestUnlock, RewardGold, RewardDiamond, Reply))

// One line of a talk. Authors write the lines inside their quest; loading spreads them into these rows.
struct DialogueRow {
    int QuestId = 0;
    Reelmoor::QuestNpc QuestNpc{};
    Reelmoor::OrderDialouge OrderDialouge{};
    std::string NpcDialouge;
};

struct RawNpcDialougeData : DialogueRow {
    Reelmoor::ChainQuestType ChainQuestType{};
};

struct RawNpcDialougeSideQuestData : DialogueRow {
    Reelmoor::SideQuestType SideQuestType{};
};

// A daily mission.
struct RawDailyQuest {
    int Slot = 0;
    Reelmoor::QuestType QuestType{};
    int Target = 0;
    float Time = 0; // seconds: the target of PlayAnyTime
    Reelmoor::FreeAdsQuest FreeAdsQuest{};
    int Gold = 0;    // 1 when it pays RewardGold
    int Diamond = 0; // 1 when it pays RewardDiamond
    int RewardGold = 0;
    int RewardDiamond = 0;
};
BOOST_DESCRIBE_STRUCT(RawDailyQuest, (),
                      (Slot, QuestType, Target, Time, FreeAdsQuest, Gold, Diamond, RewardGold, RewardDiamond))

struct RawChainQuestData {
    std::vector<RawChainQuest> rawChainQuests;
};

struct RawSideChainQuestData {
    std::vector<RawSideChainQuest> rawSideChainQuests;
};

struct RawNpcDialougeDataData {
    std::vector<RawNpcDialougeData> rawNpcDialougeDatas;
};

struct RawNpcDialougeSideQuestDataData {
    std::vector<RawNpcDialougeSideQuestData> rawNpcDialougeSideQuestDatas;
};

struct RawDailyQuestData {
    std::vector<RawDailyQuest> rawDailyQuests;
};

// The first row with that id, or null.
template <class Row>
const Row* FindQuest(const std::vector<Row>& rows, int questId)
{
    const auto row = std::ranges::find(rows, questId, &QuestRow::QuestId);
    return row == rows.end() ? nullptr : &*row;
}

// The lines of one talk, in order.
template <class Row>
std::vector<std::string> LinesOf(const std::vector<Row>& rows, int questId, OrderDialouge order)
{
    std::vector<std::string> lines;
    for (const DialogueRow& row : rows)
        if (row.QuestId == questId && row.OrderDialouge == order)
            lines.push_back(row.NpcDialouge);
    return lines;
}

} // namespace Reelmoor
