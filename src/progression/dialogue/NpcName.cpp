/*
 * Finds the display name and the portrait of an NPC.
 */
#include "progression/dialogue/NpcName.h"

#include "data/GameData.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"

namespace Reelmoor {
namespace {

template <class Row>
std::string NameIn(const std::vector<Row>& rows, QuestNpc npc, std::string_view warningEnd)
{
    // The first row that gives this person a name wins. Rows that leave it blank are passed over,
    // so one named row serves all of a person's quests.
    for (const QuestRow& row : rows)
        if (row.QuestNpc == npc && !row.NPCName.empty())
            return row.NPCName;
    Log::Warning("NPCName not found for QuestNpc.{}{}", npc, warningEnd);
    return std::string(EnumName(npc));
}

} // namespace

std::string GetNPCNameFromRawData(QuestTable table, QuestNpc npc)
{
    if (table == QuestTable::Chain)
        return NameIn(Tables().rawChainQuestData.rawChainQuests, npc, " - using fallback");
    return NameIn(Tables().rawSideChainQuestData.rawSideChainQuests, npc, "");
}

Sprite PortraitOf(QuestNpc npc)
{
    // The value's text is part of the sprite's name, so the two must change together.
    return fmt::format("portrait/{}", npc);
}

} // namespace Reelmoor
