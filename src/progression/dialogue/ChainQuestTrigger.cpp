/*
 * Decides from the story's state whether this person has something to say, and shows the talk mark
 * for as long as that holds, whether or not the player is near.
 */
#include "progression/dialogue/ChainQuestTrigger.h"

#include "engine/scene/SceneObject.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "progression/dialogue/ChainQuestPanel.h"
#include "progression/quests/ChainQuestManager.h"

namespace Reelmoor {

TalkPrompt& ChainQuestTrigger::Prompt() const
{
    return *UI().chainQuestPanel;
}

const QuestRow* ChainQuestTrigger::Topic() const
{
    const ChainQuestManager& chain = *Controller().chainQuestManager;
    // The wait is tested first, so the quest is read only while the chain stands at a talk.
    const bool isWanted = chain.IsWaitingFor(ChainQuestType::TalkToNpc) && chain.currentQuest->QuestNpc == QuestNpc;
    return isWanted ? chain.currentQuest : nullptr;
}

void ChainQuestTrigger::LateUpdate()
{
    talkMark->SetActive(Topic() != nullptr);
}

} // namespace Reelmoor
