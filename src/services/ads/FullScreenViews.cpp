/*
 * Adapts the shared load and show cycle to app-open, interstitial and rewarded ads. Each
 * constructor supplies the format's wording and then starts the first load. The formats differ in
 * what makes them wanted, in when the callback is paid and in what they tell the manager on
 * dismissal.
 */
#include "services/ads/FullScreenViews.h"

#include "services/ads/AdManager.h"

namespace Reelmoor {

// The wording leaves `clicked` and `displayFailed` empty, so Track sends no event for those two
// steps.
AOAView::AOAView(AdManager& manager, std::string unitId)
    : AdsCallShow(manager, std::move(unitId), AdsType::AppOpen,
                  {.loadLine = "AOA call load",
                   .loadedLine = "AOA Done",
                   .failedLine = "AOA Failed",
                   .showLine = "AOA Call Show",
                   .prefix = "AdsAOA",
                   .loadFailed = "LoadFailded",
                   .displayed = "Displayed"})
{
    Load();
}

bool AOAView::IsWanted() const
{
    return adManager->adsConfig.shouldShowAppOpen;
}

bool AOAView::IsAdsLoaded() const
{
    // Switching the format off also hides an ad that is already loaded, so Present will not show
    // it.
    return IsWanted() && AdsCallShow::IsAdsLoaded();
}

void AOAView::Show(Action callback, const std::string& placement)
{
    // A show refused here leaves no trace in analytics, not even the "PassedLogic" event that
    // Present sends when no ad is ready.
    if (IsWanted() && adManager->CheckTimeShowOpen())
        AdsCallShow::Show(std::move(callback), placement);
}

void AOAView::OnShowing(Action /*callback*/)
{
    // This replaces the base version, which would mark an ad as showing. That is why
    // OnDisplayFailed has nothing to undo for this format.
    adManager->ResetLastShowOpenAds();
}

void AOAView::OnDismissed()
{
    Track("Closed");
}

InterstitialView::InterstitialView(AdManager& manager, std::string unitId)
    : AdsCallShow(manager, std::move(unitId), AdsType::Interstitial,
                  {.loadLine = "Inter Call Load",
                   .loadedLine = "Inter Loaded",
                   .failedLine = "Inter Load Failed",
                   .showLine = "Inter Call Show",
                   .prefix = "AdsInter",
                   .loadFailed = "LoadFailed",
                   .displayed = "Display",
                   .clicked = "Click",
                   .displayFailed = "DisplayFailed"})
{
    Load();
}

bool InterstitialView::IsWanted() const
{
    // Either setting is enough. With `shouldShowInter` off and `isShowInterWhenNoReward` on,
    // interstitials still load, ready for ShowReplace.
    return adManager->adsConfig.shouldShowInter || adManager->adsConfig.isShowInterWhenNoReward;
}

void InterstitialView::ShowReplace(Action callback, const std::string& placement)
{
    // Only the events sent by Present take this prefix, such as "AdsReward_Replace_CallShow". The
    // later display event is still "AdsInter_Display", because it comes from the format's own
    // wording.
    Present(std::move(callback), placement, "AdsReward_Replace");
}

void InterstitialView::OnDismissed()
{
    // The callback runs while the ad still counts as showing; the flag is cleared last.
    Pay();
    adManager->ReseLastShowIntervalInterFromInter();
    adManager->IsShowingAds(false);
}

RewardView::RewardView(AdManager& manager, std::string unitId)
    : AdsCallShow(manager, std::move(unitId), AdsType::Rewarded,
                  {.loadLine = "Reward Call Load",
                   .loadedLine = "Reward Loaded",
                   .failedLine = "Reward Load Failed",
                   .showLine = "Reward Call Show",
                   .prefix = "AdsReward",
                   .loadFailed = "LoadFailed",
                   .displayed = "Displayed",
                   .clicked = "Click",
                   .displayFailed = "FailedToDisplay"})
{
    Load();
}

// Dismissal does not pay. A player who closes the ad without earning the reward gets no callback.
void RewardView::OnDismissed()
{
    adManager->ReseLastShowIntervalInterFromReward();
    adManager->IsShowingAds(false);
}

} // namespace Reelmoor
