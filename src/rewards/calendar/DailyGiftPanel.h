#pragma once

#include "data/tables/RewardTables.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

class Button;
class CanvasGroup;
class DailyGiftItem;
class Label;
class ParticleImage;

// The calendar moves one cell for each date on which the player claims. It looks at the date when the game starts.
class DailyGiftPanel final : public Widget {
public:
    static constexpr int daysInWeek = 7;

    void OnShow();
    void OnClose();
    void SetInfor();
    void UpdateClaimButton();
    // Nothing happens when there is nothing to claim.
    void ClaimToday(int multiplier);
    void OnClaim(const RawGiftDaily& gift, int multiplier);
    void OnShowReward(Action onCompleted);

    std::vector<Ref<DailyGiftItem>> dailyGiftItems;
    Ref<Button> btnClaim, adButton;
    Ref<Label> txtNotice; // in the buttons' place when there is nothing to claim
    Ref<CanvasGroup> canvasGroup;
    Ref<ParticleImage> confetti;

private:
    void Start() override;
    void DrawWeek(int week, int claimedDays);
    bool IsSoldOut() const;
    // Null when there is nothing to claim.
    const RawGiftDaily* TodaysGift() const;

    int currentDay = 0; // the cells claimed this week
    int currWeek = 0;
    bool hasClaimedToday = false;
};

void BuildDailyGiftLayout(DailyGiftPanel& tab);

} // namespace Reelmoor
