#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

class Label;

// The HUD's rank label.
class CupPanel : public Component {
public:
    // Works the rank out from the cups, stores it in the profile and counts the label over to it.
    void OnAddCup();
    void UpdateRankDisplay();
    // Shows the profile's rank, unless a count is on its way there.
    void FollowRank();

    Ref<Label> txGold;

private:
    void Start() override;
    void ShowRank(int rank);
    void Celebrate();

    int shownRank = 0;
    Color restingColor;
    Tween counting;
};

} // namespace Reelmoor
