#pragma once

#include "core/ui/BaseUI.h"

#include <vector>

namespace Reelmoor {

class Label;
class RewardInterItem;

// Every so often, at a quiet moment: a countdown, an interstitial ad, and the next reward of a ladder for sitting
// through it. It stays enabled while hidden, to watch for its moment.
class AdBreakPanel final : public BaseUI {
public:
    static constexpr float INITIAL_DELAY = 120, CURRENT_INTERVAL = 90; // seconds of real time

    void InitializeRewardItems();
    void UpdateRewardUI();

    // Starts the wait for the next break over.
    void CoolDown();
    // The same, unless a wait is running.
    void StartCoolDown();
    // Back to the longer first wait.
    void ResetCooldownAfterRating();

    void ShowPanel();
    void StartCountdownAndShowAd();
    bool IsCountingDown() const { return countdownTween.IsActive(); }
    void OnClaim();
    // Gives the HUD and the camera back and starts the next wait.
    void Close();

    int distanceToBreak = 3; // seconds of countdown
    Ref<Label> txCoolDown;
    Ref<SceneObject> CountDownText;
    Ref<SceneObject> btnClaim, AlredyClaim;        // these take its place
    std::vector<Ref<RewardInterItem>> rewardItems; // a tile for each row of the table

private:
    void Start() override;
    void Update() override;
    void OfferClaim(bool isOffered);

    Tween tweener, countdownTween;
    bool isCooldownComplete = false, isInitialDelayPassed = false;
    std::size_t currentRewardIndex = 0;
};

void BuildAdBreakLayout(AdBreakPanel& panel);

} // namespace Reelmoor
