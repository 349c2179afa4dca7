/*
 * Draws one side quest as a row and passes its button presses on. SetInfo stores the quest's id,
 * which the two tracking methods later hand to the SideQuestManager. They change nothing in the
 * row themselves; the manager's refresh does that.
 */
#include "progression/quests/SideQuestItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/dialogue/NpcName.h"
#include "progression/quests/SideQuestManager.h"

namespace Reelmoor {

void SideQuestItem::SetInfo(const RawSideChainQuest& quest, int progress, bool isTracked, bool isCurrentlyTracked)
{
    sideQuestId = quest.QuestId;
    Object().SetName(fmt::format("SideQuest{}", sideQuestId));
    sideQuestTitle->SetText(quest.QuestTitle);
    sideQuestProgress->SetText(fmt::format("{}/{}", progress, quest.TargetQty));
    dollaRewardText->SetText(std::to_string(quest.RewardGold));
    diamondRewardText->SetText(std::to_string(quest.RewardDiamond));
    portrait->SetSprite(PortraitOf(quest.QuestNpc));
    giverText->SetText((progress >= quest.TargetQty ? "Done! Return to " : "For ") + quest.NPCName);

    // Only errands have a destination for the guide line, so rows of other kinds show neither
    // button. An errand shows exactly one of the two.
    const bool canTrack = IsErrand(quest.SideQuestType);
    trackButton->Object().SetActive(canTrack && !isTracked);
    untrackButton->Object().SetActive(canTrack && isTracked);
    bgImage->SetTint(isCurrentlyTracked ? colors::Yellow : colors::White);
    // Guards the division below. With a target of 6, a progress of 2 is gray, 3 reaches 0.5 and
    // turns yellow, and 6 turns green.
    if (quest.TargetQty > 0) {
        const float fill = float(progress) / float(quest.TargetQty);
        progressFill->SetFillAmount(Clamp01(fill));
        progressFill->SetTint(fill >= 1 ? colors::Green : fill >= 0.5f ? colors::Yellow : colors::Gray);
    }
}

void SideQuestItem::TrackSideQuest()
{
    PlayClick();
    Controller().sideQuestManager->TrackSideQuest(sideQuestId);
}

void SideQuestItem::UntrackSideQuest()
{
    PlayClick();
    Controller().sideQuestManager->UntrackSideQuest(sideQuestId);
}

} // namespace Reelmoor
