/*
 * Conducts the story's talks, using a quest's opening or closing lines according to its progress.
 * When the opening lines end, the chain is told of the talk and the closing lines follow as a
 * toast. When the closing lines end, the chain is scheduled to advance instead.
 */
#include "progression/dialogue/NpcDialougePanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/events/ProgressionEvents.h"
#include "engine/base/Log.h"
#include "gameplay/GameController.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/dialogue/ChainQuestTrigger.h"
#include "progression/dialogue/RemarkToast.h"
#include "progression/quests/ChainQuestManager.h"

#include <boost/algorithm/string/join.hpp>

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
    // With a target of 3, progress 2 gives the opening lines and progress 3 the closing ones.
    currentOrder = chain.currentProgress >= quest->TargetQty ? OrderDialouge::Finish : OrderDialouge::Start;
    // A quest without lines still raises the completion event, so its listeners hear of it
    // although nothing was shown.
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
    // The chain may have moved to another quest while the panel was up, and this talk must not
    // count for that one.
    if (chain.IsCurrent(currentQuestId) && chain.currentQuest->isMissionDialouge)
        chain.ReportAction(ChainQuestType::TalkToNpc, true);
    Raise(QuestDialogueCompletedEvent{.QuestId = currentQuestId});
}

void NpcDialougePanel::OnLinesEnded()
{
    constexpr float advanceSeconds = 2;
    if (currentOrder == OrderDialouge::Finish)
        return Controller().chainQuestManager->ScheduleAdvance(currentQuestId, advanceSeconds);
    OnDialogueFinished();
    SayPartingWords();
}

// The story moves on before anyone could ask for a second talk, so the closing lines are called after the player.
void NpcDialougePanel::SayPartingWords()
{
    // Goes by the panel's own quest, because the report just made may already have changed the
    // chain's.
    const auto lines = LinesOf(Tables().rawNpcDialougeData.rawNpcDialougeDatas, currentQuestId, OrderDialouge::Finish);
    if (!lines.empty())
        toast->Say(currentQuest->QuestNpc, boost::join(lines, " "));
}

} // namespace Reelmoor
