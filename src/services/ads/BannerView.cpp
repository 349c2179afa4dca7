/*
 * Creates the banner through the ad service and passes on its visibility, position and events. The
 * constructor loads at once, and Load may run again later. Events feed the log, analytics and the
 * manager's revenue report, and the first Loaded event settles `isLoaded` for good.
 */
#include "services/ads/BannerView.h"

#include "platform/IAdService.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

BannerView::BannerView(AdManager& adManager, std::string ID) : AdUnitId(std::move(ID)), adManager(adManager)
{
    Load();
}

void BannerView::Load()
{
    const AdsConfig& config = adManager->adsConfig;
    // With banners switched off, nothing is created and no subscription is made, so a later Load
    // can still do both once the setting is on.
    if (!config.shouldShowBanner)
        return;
    IAdService& service = Service<IAdService>();
    // Load can be repeated while no banner has arrived. The flag keeps a second call from
    // subscribing again, which could report every event twice.
    if (!std::exchange(subscribed, true))
        service.Subscribe(AdsType::Banner, {this, &BannerView::OnAdEvent});
    service.Create(AdsType::Banner, AdUnitId, config.bannerPosition);
    service.SetBannerExtraParameter("adaptive_banner", config.isAdaptiveBanner ? "true" : "false");
    service.SetBannerBackground(config.bannerBackgroundColor);
    TrackingManager::TrackEvent("AdsBanner_CallLoad");
}

// Only the visibility changes here. The callback is never run and the placement is not reported.
void BannerView::Show(Action /*callback*/, const std::string& /*placement*/)
{
    Service<IAdService>().SetShown(AdsType::Banner, true);
}

void BannerView::Hide()
{
    Service<IAdService>().SetShown(AdsType::Banner, false);
}

void BannerView::UpdatePosition()
{
    Service<IAdService>().Move(AdsType::Banner, adManager->adsConfig.bannerPosition);
}

void BannerView::OnAdEvent(AdEvent event, const AdInfo& info)
{
    if (event == AdEvent::Loaded) {
        // Nothing sets this back, not even a later LoadFailed, so MediationAdsModule::LoadAd stops
        // calling Load after the first success.
        isLoaded = true;
        Log::Info("Banner Loaded");
        TrackingManager::TrackEvent("AdsBanner_LoadDone");
    } else if (event == AdEvent::LoadFailed) {
        Log::Info("Banner Load Failed");
        TrackingManager::TrackEvent("AdsBanner_LoadFailed");
    } else if (event == AdEvent::Clicked) {
        TrackingManager::TrackEvent("AdsBanner_Click");
    } else if (event == AdEvent::RevenuePaid) {
        adManager->OnAdRevenuePaidEvent(AdUnitId, info, AdsType::Banner);
    }
}

} // namespace Reelmoor
