#pragma once

#include "progression/dialogue/DialoguePanel.h"

namespace Reelmoor {

struct RawChainQuest;

// The story's talks.
class NpcDialougePanel : public DialoguePanel {
public:
    void Open(int questId);
    void OnNextDialogue();
    // Tells the story that the opening lines have been heard.
    void OnDialogueFinished();

    const RawChainQuest* currentQuest = nullptr;

private:
    void OnLinesEnded() override;
};

} // namespace Reelmoor
