/*
 * Offers a talk with one person and, on a click, opens the dialogue for the quest remembered by
 * Open.
 */
#include "progression/dialogue/TalkPrompt.h"

#include "data/tables/QuestTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {

void TalkPrompt::Open(QuestNpc npc, const QuestRow* quest)
{
    if (!quest || quest->QuestNpc != npc)
        return Hide();
    currentQuest = quest;
    txtDetail->SetText(GetNPCNameFromRawData(Table(), npc));
    portrait->SetSprite(PortraitOf(npc));
    Show();
}

void TalkPrompt::OnTalkClick()
{
    // A click that comes after Close finds no quest, and makes neither sound nor dialogue.
    if (!currentQuest)
        return;
    PlayClick();
    OpenDialogue(currentQuest->QuestId);
    Close();
}

void TalkPrompt::Close()
{
    currentQuest = nullptr;
    Hide();
}

} // namespace Reelmoor
