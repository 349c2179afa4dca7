#pragma once

#include "data/types/QuestTypes.h"
#include "gameplay/hud/HudPrompt.h"

namespace Reelmoor {

class Image;
class Label;

// A few words from somebody the player has met, shown while play goes on.
class RemarkToast : public HudPrompt {
public:
    void Say(QuestNpc speaker, std::string words);

    Ref<Image> portrait;
    Ref<Label> remark;

private:
    Tween end;
};

void BuildRemarkLayout(RemarkToast& toast);

} // namespace Reelmoor
