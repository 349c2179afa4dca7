#pragma once

#include "core/ui/BaseUI.h"
#include "progression/dialogue/NpcName.h"

namespace Reelmoor {

class Button;
class Image;
class Label;
class NpcZone;

// A talk: it takes the HUD's place and types the lines one character at a time.
class DialoguePanel : public BaseUI {
public:
    void Close();
    // Finishes the line that is being typed.
    void ShowAllDialogueImmediately();

    std::vector<std::string> dialogues;
    std::size_t currentIndex = 0;
    int currentQuestId = 0;
    OrderDialouge currentOrder{};
    float typingSpeed = 0.03f; // game seconds a character
    bool isTyping = false;

    Ref<Label> dialogueText, npcNameText;
    Ref<Image> portrait;
    Ref<Button> nextButton;

protected:
    void Clear();
    // False, and nothing is shown, when there are no lines. `zone` may be null.
    bool Begin(QuestTable table, QuestNpc npc, NpcZone* zone, std::vector<std::string> lines);
    // Finishes the line, starts the next one, or ends the talk.
    void Advance();

private:
    virtual void OnLinesEnded() = 0;
    Routine TypeLine();

    Ref<NpcZone> speaker;
};

// `next` is the name of the handler that `onNext` calls.
void BuildDialogueLayout(DialoguePanel& panel, std::string next, const Action& onNext);

} // namespace Reelmoor
