#pragma once

#include "gameplay/hud/HudPrompt.h"
#include "progression/dialogue/NpcName.h"

namespace Reelmoor {

class Button;
class Image;
class Label;
struct QuestRow;

// The button that starts a talk with the person at hand.
class TalkPrompt : public HudPrompt {
public:
    // Hides instead when there is no quest, or it is somebody else's.
    void Open(QuestNpc npc, const QuestRow* quest);
    void OnTalkClick();
    void Close();

    const QuestRow* currentQuest = nullptr;
    Ref<Label> txtDetail;
    Ref<Image> portrait;
    Ref<Button> btn;

private:
    virtual QuestTable Table() const = 0;
    virtual void OpenDialogue(int questId) = 0;
};

void BuildTalkPromptLayout(TalkPrompt& prompt);

} // namespace Reelmoor
