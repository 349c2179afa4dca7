#pragma once

#include "progression/dialogue/TalkPrompt.h"

namespace Reelmoor {

// The prompt for a side quest's talks.
class SideQuestPopUp : public TalkPrompt {
    QuestTable Table() const override { return QuestTable::Side; }
    void OpenDialogue(int questId) override;
};

} // namespace Reelmoor
