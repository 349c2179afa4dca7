/*
 * Turns the player's presence in a destination volume into quest progress. The base lets through
 * only contacts tagged as the player, and each derived trigger reports to its own manager, the
 * story's or the side quests'.
 */
#include "progression/quests/QuestPositionTrigger.h"

#include "data/GameData.h"
#include "data/SceneContract.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GameController.h"
#include "progression/dialogue/NpcZone.h"
#include "progression/dialogue/RemarkToast.h"
#include "progression/quests/ChainQuestManager.h"
#include "progression/quests/SideQuestManager.h"

namespace Reelmoor {

void DestinationTrigger::OnTriggerStay(const Contact& contact)
{
    if (contact.tag == tags::Player)
        OnPlayerHere();
}

void QuestPositionTrigger::OnPlayerHere()
{
    ChainQuestManager& chain = *Controller().chainQuestManager;
    if (chain.IsCurrent(questId) && chain.IsWaitingFor(ChainQuestType::MoveToPos))
        chain.ReportAction(ChainQuestType::MoveToPos);
}

void SideQuestPositionTrigger::OnPlayerHere()
{
    SideQuestManager& sideQuests = *Controller().sideQuestManager;
    // Contacts repeat while the player stands here. Once an errand is reported it is complete, so
    // this check keeps the reply from being said again.
    if (!sideQuests.IsUnderWay(questId))
        return;
    sideQuests.ReportProgressForMoveToPos(questId);
    if (const auto* person = Object().Find<NpcZone>())
        toast->Say(person->QuestNpc, FindQuest(Tables().rawSideChainQuestData.rawSideChainQuests, questId)->Reply);
}

} // namespace Reelmoor
