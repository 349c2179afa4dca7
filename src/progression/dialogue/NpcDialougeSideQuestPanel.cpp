/*
 * Conducts the talks of the side quests, offer and hand-in alike, and reports the end of each with
 * an event that carries the quest and which of the two it was. The panel itself neither accepts a
 * quest nor completes it.
 */
#include "progression/dialogue/NpcDialougeSideQuestPanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/events/ProgressionEvents.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "gameplay/GameController.h"
#include "progression/dialogue/SideQuestNpcTrigger.h"
#include "progression/quests/SideQuestManager.h"

namespace Reelmoor {

void NpcDialougeSideQuestPanel::Open(int questId)
{
    Clear();
    const RawSideChainQuest* quest = FindQuest(Tables().rawSideChainQuestData.rawSideChainQuests, questId);
    if (!quest)
        return Close();
    currentQuestId = questId;
    currentOrder = SideQuestStanding::Of(*quest).accepted ? OrderDialouge::Finish : OrderDialouge::Start;
    if (!Begin(QuestTable::Side, quest->QuestNpc, FindNpc(Controller().sideQuestManager->listNpc, quest->QuestNpc),
               LinesOf(Tables().rawNpcDialougeSideQuestData.rawNpcDialougeSideQuestDatas, questId, currentOrder))) {
        Log::Warning("[SideQuest] Không tìm thấy dialogue cho QuestId {}, Order: {}", questId, currentOrder);
        // A quest without lines raises the same event as one whose lines were read, so missing
        // text does not withhold it.
        OnLinesEnded();
        Close();
    }
}

void NpcDialougeSideQuestPanel::OnLinesEnded()
{
    Raise(SideQuestDialogueCompletedEvent{.QuestId = currentQuestId, .OrderType = currentOrder});
}

} // namespace Reelmoor
