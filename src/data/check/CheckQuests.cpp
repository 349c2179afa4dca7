/*
 * Goes through the chain quests, side quests and daily missions and reports rows that could not be
 * played, offered or paid out. CheckQuests runs one pass per table, and a fault does not end a
 * pass, so one run can report many. Each quest pass builds its own QuestCheck, which remembers the
 * ids and NPC names of the rows it has seen. The side quest pass also looks into the chain quest
 * table, since a side quest waits for a chain quest.
 */
#include "data/GameData.h"
#include "data/check/TableChecks.h"
#include "data/tables/Story.h"

#include <algorithm>
#include <set>

namespace Reelmoor {

namespace {

// What holds for chain and side quests alike. One instance checks one table.
class QuestCheck {
public:
    QuestCheck(const GameData& data, ContentReport& report) : data(data), report(report) {}

    // Kind is deduced from the quest's type and must have MoveToPos, CatchFishType and
    // CatchFishRarity. Call it in table order, because repeats and names are judged against
    // earlier calls.
    template <class Kind>
    void Task(const std::string& where, const QuestRow& quest, Kind kind)
    {
        if (!ids.insert(quest.QuestId).second)
            report.Add(where, fmt::format("repeats QuestId {}", quest.QuestId));
        if (quest.QuestTitle.empty() || quest.NPCName.empty() || quest.TargetQty < 1)
            report.Add(where, "needs a QuestTitle, an NPCName and a TargetQty");
        // try_emplace leaves an existing entry alone, so the first row of a QuestNpc fixes the
        // name. If three rows call one NPC A, B and A, only the second is reported.
        if (const auto& known = names.try_emplace(quest.QuestNpc, quest.NPCName).first->second; known != quest.NPCName)
            report.Add(where, fmt::format("{} is called {} in an earlier row", quest.QuestNpc, known));

        if (kind == Kind::MoveToPos && quest.Destination.empty())
            report.Add(where, "needs a Destination");
        if (kind == Kind::CatchFishType && !Bites(&RawFishInfo::FishType, quest.FishType))
            report.Add(where, fmt::format("asks for {}, which never bites", quest.FishType));
        if (kind == Kind::CatchFishRarity && !Bites(&RawFishInfo::FishRarity, quest.FishRarity))
            report.Add(where, fmt::format("asks for {} fish, which never bite", quest.FishRarity));
    }

    template <class Line>
    void Talk(const std::string& where, const QuestRow& quest, const std::vector<Line>& dialogue)
    {
        for (const OrderDialouge order : EnumValues<OrderDialouge>) {
            const auto lines = LinesOf(dialogue, quest.QuestId, order);
            // any_of is false for an empty list, so having no lines needs its own test. One blank
            // line among good ones is enough for a report.
            if (lines.empty() || std::ranges::any_of(lines, &std::string::empty))
                report.Add(where, fmt::format("is without its {} lines", order));
        }
    }

private:
    template <class Value>
    bool Bites(Value RawFishInfo::* field, Value wanted) const
    {
        // Searches the fish of all islands. The luck a fish requires plays no part here.
        return std::ranges::any_of(data.rawFishInfo.rawFishInfos,
                                   [&](const auto& fish) { return fish.*field == wanted && fish.AppearRate > 0; });
    }

    const GameData& data;
    ContentReport& report;
    std::set<int> ids;
    std::map<QuestNpc, std::string> names;
};

bool IsChainQuest(const GameData& data, int questId)
{
    return FindQuest(data.rawChainQuestData.rawChainQuests, questId) != nullptr;
}

void CheckChain(const GameData& data, ContentReport& report)
{
    QuestCheck check(data, report);
    std::size_t row = 0;
    for (const RawChainQuest& quest : data.rawChainQuestData.rawChainQuests) {
        const std::string where = RowName("chain_quests", row++);
        check.Task(where, quest, quest.ChainQuestType);
        if (quest.ChainQuestType == ChainQuestType::TalkToNpc)
            check.Talk(where, quest, data.rawNpcDialougeData.rawNpcDialougeDatas);
        if (quest.RewardQuantity < 1 ||
            (quest.RewardType != RewardType::Gold && quest.RewardType != RewardType::Diamond))
            report.Add(where, "pays nothing: a reward is some Gold or Diamond");
    }
    // A missing quest has no row to point at, so the report names row 0.
    if (!IsChainQuest(data, tutorialQuestId))
        report.Add(RowName("chain_quests", 0), "quest 1, which starts the tutorial, is missing");
}

void CheckSideQuests(const GameData& data, ContentReport& report)
{
    // With a fresh QuestCheck, a side quest may share its QuestId with a chain quest, and names
    // are compared within this table only.
    QuestCheck check(data, report);
    std::set<QuestNpc> givers;
    std::size_t row = 0;
    for (const RawSideChainQuest& quest : data.rawSideChainQuestData.rawSideChainQuests) {
        const std::string where = RowName("side_quests", row++);
        check.Task(where, quest, quest.SideQuestType);
        check.Talk(where, quest, data.rawNpcDialougeSideQuestData.rawNpcDialougeSideQuestDatas);
        // For TalkToNpc the Destination must parse as a QuestNpc, while MoveToPos accepts any text
        // that is not empty.
        if (quest.SideQuestType == SideQuestType::TalkToNpc &&
            (!ParseEnum<QuestNpc>(quest.Destination) || quest.Reply.empty()))
            report.Add(where, "needs a QuestNpc to meet as its Destination, and their Reply");
        if (!IsChainQuest(data, quest.ChainQuestUnlock))
            report.Add(where, fmt::format("waits for chain quest {}, which does not exist", quest.ChainQuestUnlock));
        if (!givers.insert(quest.QuestNpc).second)
            report.Add(where, fmt::format("is never offered: {} only gives their first quest", quest.QuestNpc));
    }
}

void CheckMissions(const GameData& data, ContentReport& report)
{
    std::size_t row = 0;
    for (const RawDailyQuest& mission : data.dailyQuestData.rawDailyQuests) {
        const std::string where = RowName("daily_missions", row++);
        // Only the field that the type uses is tested: PlayAnyTime with Time 10 and Target 0
        // passes.
        if (mission.QuestType == QuestType::PlayAnyTime ? mission.Time <= 0 : mission.Target <= 0)
            report.Add(where, "needs a Target, or for PlayAnyTime a Time");
        // The flags must agree with the amounts. Gold 1 with RewardGold 0 is reported, and so is
        // Gold 0 with RewardGold 50.
        if ((mission.Gold == 1) != (mission.RewardGold > 0) || (mission.Diamond == 1) != (mission.RewardDiamond > 0))
            report.Add(where, "Gold and Diamond should be 1 for just the rewards it pays");
    }
}

} // namespace

void CheckQuests(const GameData& data, ContentReport& report)
{
    CheckChain(data, report);
    CheckSideQuests(data, report);
    CheckMissions(data, report);
}

} // namespace Reelmoor
