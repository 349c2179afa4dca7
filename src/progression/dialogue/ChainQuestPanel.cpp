/*
 * Passes the quest of the story prompt to the story's dialogue panel.
 */
#include "progression/dialogue/ChainQuestPanel.h"

#include "gameplay/UIManager.h"
#include "progression/dialogue/NpcDialougePanel.h"

namespace Reelmoor {

void ChainQuestPanel::OpenDialogue(int questId)
{
    UI().NpcDialougePanel->Open(questId);
}

} // namespace Reelmoor
