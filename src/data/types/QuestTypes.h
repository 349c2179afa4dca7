#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Reelmoor {

BOOST_DEFINE_FIXED_ENUM_CLASS(ChainQuestType, std::uint8_t, CatchAnyFish, CatchFishRarity, CatchFishType, MoveToPos,
                              TalkToNpc, SellAnyFish, BuyRod)

BOOST_DEFINE_FIXED_ENUM_CLASS(SideQuestType, std::uint8_t, CatchAnyFish, CatchFishRarity, CatchFishType, MoveToPos,
                              TalkToNpc)

// The kinds of daily mission.
BOOST_DEFINE_FIXED_ENUM_CLASS(QuestType, std::uint8_t, CatchAnyFish, SellAnyFish, PlayAnyTime, OpenAnyTreasure)

// Whether claiming a daily mission's reward takes a rewarded ad.
BOOST_DEFINE_FIXED_ENUM_CLASS(FreeAdsQuest, std::uint8_t, Free, Ads)

// Start lines are said when a quest is offered, Finish lines when it is handed in.
BOOST_DEFINE_FIXED_ENUM_CLASS(OrderDialouge, std::uint8_t, Start, Finish)

// NPC_1 to NPC_20 are for the story, NPC_51 to NPC_69 give the side quests.
BOOST_DEFINE_FIXED_ENUM_CLASS(QuestNpc, std::uint8_t, NPC_1, NPC_2, NPC_3, NPC_4, NPC_5, NPC_6, NPC_7, NPC_8, NPC_9,
                              NPC_10, NPC_11, NPC_12, NPC_13, NPC_14, NPC_15, NPC_16, NPC_17, NPC_18, NPC_19, NPC_20,
                              NPC_51, NPC_52, NPC_53, NPC_54, NPC_55, NPC_56, NPC_57, NPC_58, NPC_59, NPC_60, NPC_61,
                              NPC_62, NPC_63, NPC_64, NPC_65, NPC_66, NPC_67, NPC_68, NPC_69)

} // namespace Reelmoor
