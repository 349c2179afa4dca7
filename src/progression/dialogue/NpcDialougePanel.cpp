#include "progression/dialogue/NpcDialougePanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/events/ProgressionEvents.h"
#include "engine/base/Log.h"
#include "gameplay/GameController.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/dialogue/ChainQuestTrigger.h"
#include "progression/quests/ChainQuestManager.h"

namespace Reelmoor {

void NpcDialougePanel::Open(int questId)
{
    Clear();
    const RawChainQuest* quest = FindQuest(Tables().rawChainQuestData.rawChainQuests, questId);
    if (!quest) {
        Log::Error("No quest found for QuestId {}", questId);
        return Close();
    }
    const ChainQuestManager& chain = *Controller().chainQuestManager;
    currentQuest = quest;
    currentQuestId = questId;
    currentOrder = chain.currentProgress >= quest->TargetQty ? OrderDialouge::Finish : OrderDialouge::Start;
    if (!Begin(QuestTable::Chain, quest->QuestNpc, FindNpc(chain.listNpc, quest->QuestNpc),
               LinesOf(Tables().rawNpcDialougeData.rawNpcDialougeDatas, questId, currentOrder))) {
        Raise(QuestDialogueCompletedEvent{.QuestId = questId});
        Close();
    }
}

void NpcDialougePanel::OnNextDialogue()
{
    PlayClick();
    Advance();
}

void NpcDialougePanel::OnDialogueFinished()
{
    ChainQuestManager& chain = *Controller().chainQuestManager;
    if (chain.IsCurrent(currentQuestId) && chain.currentQuest->isMissionDialouge)
        chain.ReportAction(ChainQuestType::TalkToNpc, true);
    Raise(QuestDialogueCompletedEvent{.QuestId = currentQuestId});
}

void NpcDialougePanel::OnLinesEnded()
{
    constexpr float advanceSeconds = 2;
    if (currentOrder == OrderDialouge::Finish)
        Controller().chainQuestManager->ScheduleAdvance(currentQuestId, advanceSeconds);
    else
        OnDialogueFinished();
}

} // namespace Reelmoor
