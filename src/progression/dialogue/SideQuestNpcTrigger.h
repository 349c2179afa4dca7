#pragma once

#include "progression/dialogue/NpcZone.h"

namespace Reelmoor {

struct RawSideChainQuest;

// The giver of a side quest, who talks when it can be accepted or handed in.
class SideQuestNpcTrigger : public NpcZone {
public:
    // Their first row in the table, which is the only one they ever offer; null without one.
    const RawSideChainQuest* Quest() const;
    void SetExclamationMark(bool active);
    void SetQuestionMark(bool active);

    Ref<SceneObject> ExclamationMark, QuestionMark;

private:
    QuestTable Table() const override { return QuestTable::Side; }
    TalkPrompt& Prompt() const override;
    const QuestRow* Topic() const override;
    void OnTriggerEnter(const Contact& contact) override;
};

void BuildOverheadLayout(SideQuestNpcTrigger& npc);

} // namespace Reelmoor
