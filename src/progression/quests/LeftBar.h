#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class Image;
class Label;
class RectTransform;
struct RawChainQuest;

// The HUD's strip that shows the story's current quest.
class LeftBar : public Component {
public:
    void SetInforChainQuest(const RawChainQuest* questData, int progress);
    void UpdateProgress(int progress, int target);
    void ShowChainQuestPanel();
    void HideChainQuestPanel();

    const RawChainQuest* data = nullptr;
    int currentProgress = 0;

    Ref<Image> iconReward, iconTask, progressFill;
    Ref<Label> txtReward, txtDetail, txtProgress;
    Ref<SceneObject> tick; // shown once the target is reached

private:
    void Nudge();
};

LeftBar& BuildLeftBarLayout(RectTransform& column);

} // namespace Reelmoor
