#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

class Image;
class Label;
struct RawSideChainQuest;

// A card for one side quest. Nothing opens or fills it: the list's rows already show all of this.
class SideQuestInfoPanel : public BaseUI {
public:
    void SetInfo(const RawSideChainQuest& /*quest*/, int /*progress*/) {}

    Ref<Label> txtTitle, txtProgress, txtReward;
    Ref<Image> iconReward;
};

void BuildSideQuestInfoLayout(SideQuestInfoPanel& panel);

} // namespace Reelmoor
