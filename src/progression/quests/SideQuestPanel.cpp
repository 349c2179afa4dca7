/*
 * Fills a fixed set of rows from the active quests and shows a hint when there are none.
 */
#include "progression/quests/SideQuestPanel.h"

#include "engine/scene/SceneObject.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/quests/SideQuestItem.h"

namespace Reelmoor {

void SideQuestPanel::SetInfo(const std::vector<SideQuestManager::ActiveSideQuest>& activeQuests,
                             std::optional<int> trackedQuestId)
{
    // The rows set the pace, not the quests: with 5 rows and 2 quests, rows 2 to 4 are switched
    // off.
    for (std::size_t row = 0; row < items.size(); ++row) {
        const bool isUsed = row < activeQuests.size();
        items[row]->Object().SetActive(isUsed);
        if (isUsed) {
            const auto& [quest, progress, isTracked] = activeQuests[row];
            // An empty trackedQuestId equals no id, so then no row is marked by it.
            items[row]->SetInfo(*quest, progress, isTracked, trackedQuestId == quest->QuestId);
        }
    }
    emptyHint->SetActive(activeQuests.empty());
}

void SideQuestPanel::Close()
{
    PlayClick();
    Hide();
}

} // namespace Reelmoor
