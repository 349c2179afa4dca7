#pragma once

#include "core/ui/BaseUI.h"
#include "progression/quests/SideQuestManager.h"

namespace Reelmoor {

class SideQuestItem;

// The list of the side quests that the player has taken on.
class SideQuestPanel : public BaseUI {
public:
    void SetInfo(const std::vector<SideQuestManager::ActiveSideQuest>& activeQuests, std::optional<int> trackedQuestId);
    void Close();

    std::vector<Ref<SideQuestItem>> items;
    Ref<SceneObject> emptyHint;
};

// With a row for every quest of the table.
void BuildSideQuestLayout(SideQuestPanel& panel);

} // namespace Reelmoor
