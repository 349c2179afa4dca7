#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

// Asks for a rating: once after the gift rod, and every fifty catches after a low one.
class RateUsPanel : public BaseUI {
public:
    static constexpr const char* IS_RATE_5_STAR = "IsRate5Star";
    static constexpr const char* GIFT_ROD_RATED = "GiftRodRated";
    static constexpr const char* LOW_RATE_FISH_COUNT = "LowRateFishCount";
    static constexpr int FISH_PER_LOW_RATE = 50;

    // The gift rod was granted.
    void SetDelayRatePanel();
    void SetInfoAfterGift();
    void SetInfo();
    // Towards asking again after a low rating. Only catches on Android are counted.
    void CountCatch();

    void SelectStars(int count);
    // Sends the rating.
    void FireStar();
    // Two ways to leave without one. The first also puts off the next ad break.
    void Close();
    void Close1();

    void OnInAnimationStart() override;

    std::vector<Ref<SceneObject>> star;
    int selectedStars = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LightStars(int count);
    Routine ShowAfterGift();
    Routine Rate();

    bool answered = false; // it lingers for a moment after an answer, and takes no second one
};

void BuildRateUsLayout(RateUsPanel& panel);

} // namespace Reelmoor
