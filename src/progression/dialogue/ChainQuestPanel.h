#pragma once

#include "progression/dialogue/TalkPrompt.h"

namespace Reelmoor {

// The prompt for the story's talks.
class ChainQuestPanel : public TalkPrompt {
    QuestTable Table() const override { return QuestTable::Chain; }
    void OpenDialogue(int questId) override;
};

} // namespace Reelmoor
