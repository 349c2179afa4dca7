#pragma once

#include "progression/dialogue/DialoguePanel.h"

namespace Reelmoor {

// A side quest's offer or, once it is accepted, its hand-in.
class NpcDialougeSideQuestPanel : public DialoguePanel {
public:
    void Open(int questId);
    void OnNext() { Advance(); }

private:
    void OnLinesEnded() override;
};

} // namespace Reelmoor
