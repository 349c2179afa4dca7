/*
 * Decides whether a side quest giver has anything to talk about, judging by the first table row
 * that names them. There is a topic while that quest is on offer, or when the quest manager counts
 * it as completed. Entering the zone also logs how the quest stands.
 */
#include "progression/dialogue/SideQuestNpcTrigger.h"

#include "data/GameData.h"
#include "data/SceneContract.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "progression/dialogue/SideQuestPopUp.h"
#include "progression/quests/SideQuestManager.h"

namespace Reelmoor {
namespace {

bool IsReadyToHandIn(const RawSideChainQuest& quest)
{
    return Controller().sideQuestManager->IsSideQuestCompleted(quest.QuestId);
}

} // namespace

const RawSideChainQuest* SideQuestNpcTrigger::Quest() const
{
    const auto& rows = Tables().rawSideChainQuestData.rawSideChainQuests;
    const auto row = std::ranges::find(rows, QuestNpc, &QuestRow::QuestNpc);
    // Points into the loaded table, not at a copy, so it holds only while the rows stay where they
    // are.
    return row == rows.end() ? nullptr : &*row;
}

void SideQuestNpcTrigger::SetExclamationMark(bool active)
{
    ExclamationMark->SetActive(active);
}

void SideQuestNpcTrigger::SetQuestionMark(bool active)
{
    QuestionMark->SetActive(active);
}

TalkPrompt& SideQuestNpcTrigger::Prompt() const
{
    return *UI().sideQuestPopup;
}

const QuestRow* SideQuestNpcTrigger::Topic() const
{
    const RawSideChainQuest* quest = Quest();
    // The null check has to come first, since both tests dereference the row.
    return quest && (SideQuestStanding::Of(*quest).IsOffered() || IsReadyToHandIn(*quest)) ? quest : nullptr;
}

void SideQuestNpcTrigger::OnTriggerEnter(const Contact& contact)
{
    // The base gets every contact; the tag test below limits only the logging.
    NpcZone::OnTriggerEnter(contact);
    if (contact.tag != tags::Player)
        return;
    const RawSideChainQuest* quest = Quest();
    if (!quest)
        return Log::Warning("[NPC {}] Không tìm thấy quest nào!", QuestNpc);
    const auto [unlocked, accepted, handedIn] = SideQuestStanding::Of(*quest);
    Log::Info("[NPC {}] Quest {}: Unlock={}, Accept={}, Complete={}, Claim={}", QuestNpc, quest->QuestId, unlocked,
              accepted, IsReadyToHandIn(*quest), handedIn);
}

} // namespace Reelmoor
