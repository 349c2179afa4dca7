#pragma once

#include "progression/dialogue/NpcZone.h"

namespace Reelmoor {

// One of the story's people, who talks only while the current quest says to.
class ChainQuestTrigger : public NpcZone {
public:
    Ref<SceneObject> talkMark;

private:
    QuestTable Table() const override { return QuestTable::Chain; }
    TalkPrompt& Prompt() const override;
    const QuestRow* Topic() const override;
    void LateUpdate() override;
};

void BuildOverheadLayout(ChainQuestTrigger& npc);

} // namespace Reelmoor
