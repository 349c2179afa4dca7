#pragma once

#include "progression/dialogue/DialoguePanel.h"

namespace Reelmoor {

class RemarkToast;
struct RawChainQuest;

// The story's talks.
class NpcDialougePanel : public DialoguePanel {
public:
    void Open(int questId);
    void OnNextDialogue();
    // Tells the story that the opening lines have been heard.
    void OnDialogueFinished();

    const RawChainQuest* currentQuest = nullptr;
    Ref<RemarkToast> toast;

private:
    void OnLinesEnded() override;
    void SayPartingWords();
};

} // namespace Reelmoor
