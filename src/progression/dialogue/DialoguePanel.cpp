/*
 * Runs a talk from its first line to its last. Begin loads the lines and starts the typing, and
 * each Advance completes the line being typed, starts the next or ends the talk. Clear returns the
 * panel to rest and releases the speaking NPC, so it runs when a talk closes and before another
 * opens.
 */
#include "progression/dialogue/DialoguePanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "progression/dialogue/NpcZone.h"

namespace Reelmoor {

void DialoguePanel::Close()
{
    Clear();
    Hide();
}

void DialoguePanel::ShowAllDialogueImmediately()
{
    if (currentIndex >= dialogues.size())
        return;
    // Stopping TypeLine midway skips its last statement, so isTyping is reset by hand.
    StopAllRoutines();
    isTyping = false;
    dialogueText->SetVisibleCharacters(-1);
}

void DialoguePanel::Clear()
{
    StopAllRoutines();
    isTyping = false;
    dialogueText->SetText({});
    dialogues.clear();
    currentIndex = 0;
    // The field is emptied before the call, so a second Clear does not stop the same zone again.
    if (NpcZone* zone = std::exchange(speaker, nullptr))
        zone->StopTalking();
}

bool DialoguePanel::Begin(QuestTable table, QuestNpc npc, NpcZone* zone, std::vector<std::string> lines)
{
    dialogues = std::move(lines);
    npcNameText->SetText(GetNPCNameFromRawData(table, npc));
    portrait->SetSprite(PortraitOf(npc));
    if (dialogues.empty())
        return false;

    UI().gameplayPanel->HideBehind(*this);
    Show();
    if (zone && zone->IsActiveAndEnabled()) {
        speaker = zone;
        zone->StartTalking();
    }
    StartRoutine(TypeLine());
    return true;
}

void DialoguePanel::Advance()
{
    if (dialogues.empty())
        return;
    if (isTyping) {
        ShowAllDialogueImmediately();
    } else if (++currentIndex < dialogues.size()) {
        StartRoutine(TypeLine());
    } else {
        // Runs before Close, which empties the lines and lets the NPC go; the quest id and the
        // order outlast both.
        OnLinesEnded();
        Close();
    }
}

// The whole line is set at once and uncovered, so that no word jumps to the next row halfway through.
Routine DialoguePanel::TypeLine()
{
    isTyping = true;
    dialogueText->SetText(dialogues[currentIndex]);
    for (int shown = 1; shown <= dialogueText->CharacterCount(); ++shown) {
        dialogueText->SetVisibleCharacters(shown);
        co_await Seconds(typingSpeed);
    }
    isTyping = false;
}

} // namespace Reelmoor
