/*
 * Declares a list row that remembers its quest only by id, so the table row given to SetInfo need
 * not be kept.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class Button;
class Image;
class Label;
struct RawSideChainQuest;

// One row of the side-quest list.
class SideQuestItem : public Component {
public:
    void SetInfo(const RawSideChainQuest& quest, int progress, bool isTracked, bool isCurrentlyTracked);
    void TrackSideQuest();
    void UntrackSideQuest();

    // Set by SetInfo, which has to run before either tracking method.
    int sideQuestId = 0;
    Ref<Label> sideQuestTitle, sideQuestProgress, dollaRewardText, diamondRewardText, giverText;
    Ref<Image> bgImage, progressFill, portrait;
    Ref<Button> trackButton, untrackButton;
};

} // namespace Reelmoor
