#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

class FishItemShow;
class ScrollView;

// The picker: every species the player has ever landed, rarest first, to take one in hand.
class ShowFishPanel : public BaseUI {
public:
    void OnInAnimationStart() override;
    void Close();
    // Makes the cells anew.
    void UpdateFishDisplay();
    // Shrinks the window on a tablet. The game leaves it whole: it fits, and the names stay legible.
    void SetTablet();

    Ref<SceneObject> panel;
    Template fishItemTemplate;
    Ref<RectTransform> fishContainer; // its height follows the grid's rows
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> emptyHint;

    std::vector<Ref<FishItemShow>> spawnedFishItems;
};

void BuildShowFishLayout(ShowFishPanel& picker);

} // namespace Reelmoor
