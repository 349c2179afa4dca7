#pragma once

#include "core/ui/BaseUI.h"
#include "data/types/QuestTypes.h"

namespace Reelmoor {

class Image;
class Label;

// A few words from somebody the player has met, shown while play goes on.
class RemarkToast : public BaseUI {
public:
    void Say(QuestNpc speaker, std::string words);

    Ref<Image> portrait;
    Ref<Label> remark;

private:
    Tween end;
};

void BuildRemarkLayout(RemarkToast& toast);

} // namespace Reelmoor
