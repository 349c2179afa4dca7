#pragma once

#include "services/ads/AdsCallShow.h"

namespace Reelmoor {

// The app-open ad. It keeps no callback and never counts as an ad that is showing.
class AOAView final : public AdsCallShow {
public:
    AOAView(AdManager& manager, std::string unitId);

    bool IsAdsLoaded() const override;
    void Show(Action callback, const std::string& placement) override;

private:
    bool IsWanted() const override;
    void OnShowing(Action callback) override;
    void OnDisplayFailed() override {}
    void OnDismissed() override;
};

// Runs its callback when it is dismissed, which lets it stand in for a rewarded ad.
class InterstitialView final : public AdsCallShow {
public:
    InterstitialView(AdManager& manager, std::string unitId);

    void ShowReplace(Action callback, const std::string& placement) override;

private:
    bool IsWanted() const override;
    void OnDismissed() override;
};

// Runs its callback when the service reports the reward.
class RewardView final : public AdsCallShow {
public:
    RewardView(AdManager& manager, std::string unitId);

private:
    void OnDismissed() override;
};

} // namespace Reelmoor
