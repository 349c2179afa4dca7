/*
 * Passes a press of the talk button on to the side quest dialogue panel.
 */
#include "progression/dialogue/SideQuestPopUp.h"

#include "gameplay/UIManager.h"
#include "progression/dialogue/NpcDialougeSideQuestPanel.h"

namespace Reelmoor {

void SideQuestPopUp::OpenDialogue(int questId)
{
    UI().npcDialougeSideQuestPanel->Open(questId);
}

} // namespace Reelmoor
