/*
 * Stands between the game and a single ads module: a request passes the switches and intervals in
 * IsRefused, then goes to the module. The intervals count from times that the views reset through
 * the methods near the end, so Show itself does not move them. When no module was created,
 * loading, showing and hiding do nothing, and no ad counts as loaded. Paid impressions come back
 * through here and go out as a game event and a tracking event.
 */
#include "services/ads/AdManager.h"

#include "core/events/EventManager.h"
#include "platform/IAdService.h"
#include "services/ads/AdStamp.h"
#include "services/ads/MediationAdsModule.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

void AdManager::Init()
{
    _adsModule = CreateAdModule(adsNetworkConfig.adsModule);
    if (_adsModule)
        _adsModule->Init(*this, AndroidUnitId, IOSUnitId, adsNetworkConfig.extras);
    // Starts at the present, so the module's first periodic check comes after one full interval.
    lastTimeCheck = Time::LocalNow();
    // A day back, so that no interval holds up the first ads.
    lastTimeShowInter = lastTimeShowReward = lastTimeShowOpen = lastTimeCheck - std::chrono::days(1);
}

std::unique_ptr<IAdsModule> AdManager::CreateAdModule(AdsModuleType type)
{
    return type == AdsModuleType::Mediation ? std::make_unique<MediationAdsModule>() : nullptr;
}

void AdManager::Update()
{
    // Runs on each update, but the module is called no more often than checkLoadAdsInterval
    // allows.
    if (!_adsModule || !HasPassed(lastTimeCheck, adsConfig.checkLoadAdsInterval))
        return;
    _adsModule->Update();
    lastTimeCheck = Time::LocalNow();
}

// Coming back to the app asks for an app-open ad. IsRefused turns it down while isShowingAds is
// set, so it does not land on top of an interstitial or rewarded ad.
void AdManager::OnApplicationPause(bool isPaused)
{
    if (!isPaused)
        Show(AdsType::AppOpen);
}

void AdManager::InitAdsInGame(bool hasShowBanner)
{
    // The banner's load is requested before it is shown below.
    for (const AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded})
        LoadAd(type);
    if (adsConfig.shouldShowMREC)
        LoadAd(AdsType::MREC);
    if (hasShowBanner)
        Show(AdsType::Banner);
}

void AdManager::LoadAd(AdsType type)
{
    if (_adsModule)
        _adsModule->LoadAd(type);
}

bool AdManager::IsLoaded(AdsType type) const
{
    return _adsModule && _adsModule->IsLoaded(type);
}

// The rewarded case looks at the interval and not at isFakeReward, so a reward without an ad is
// held back by the same interval as one with an ad.
bool AdManager::IsRefused(AdsType type) const
{
    switch (type) {
    case AdsType::Banner: return isFakeBanner;
    case AdsType::Interstitial: return isFakeInter || !CheckTimeShowInter();
    case AdsType::Rewarded: return !HasPassed(lastTimeShowReward, adsConfig.rewardAdsIntervalTime);
    case AdsType::AppOpen: return isFakeOpenApp || !adsConfig.shouldShowAppOpen || isShowingAds;
    case AdsType::MREC: return false;
    }
    // Reached only by a value outside the enumeration, which is refused.
    return true;
}

// The order of the branches matters: the ad-free reward comes before the check for a module, so it
// is paid even where there is none. A rewarded ad that is not loaded is replaced by an
// interstitial, which has been judged by the rewarded rules alone. Other types go to the module
// whether they are loaded or not.
void AdManager::Show(AdsType type, Action callback, const std::string& placement)
{
    if (IsRefused(type))
        return;
    if (type == AdsType::Rewarded && isFakeReward)
        callback();
    else if (!_adsModule)
        return;
    else if (type == AdsType::Rewarded && !IsLoaded(type))
        _adsModule->ShowReplace(AdsType::Interstitial, std::move(callback), placement);
    else
        _adsModule->ShowAds(type, std::move(callback), placement);
}

void AdManager::ShowRewardedVideo(Action complete, const Action& /*skip*/, const std::string& placement)
{
    Show(AdsType::Rewarded, std::move(complete), placement);
}

void AdManager::ShowInterstitialAds(const std::string& placement)
{
    Show(AdsType::Interstitial, {}, placement);
}

void AdManager::ShowInterNow(const std::string& placement)
{
    if (_adsModule)
        _adsModule->ShowAds(AdsType::Interstitial, {}, placement);
}

void AdManager::ShowAdsOpenFirt()
{
    if (_adsModule)
        _adsModule->ShowAds(AdsType::AppOpen, {}, {});
}

void AdManager::Hide(AdsType type)
{
    if (_adsModule)
        _adsModule->Hide(type);
}

void AdManager::OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward)
{
    isFakeBanner = fakeBanner;
    isFakeInter = fakeInter;
    isFakeOpenApp = fakeOpenApp;
    isFakeReward = fakeReward;
    // Only the banner needs hiding, as it stays on screen between requests. Turning the switch off
    // again does not bring it back; that takes a new Show.
    if (fakeBanner)
        Hide(AdsType::Banner);
}

void AdManager::UpdatePositionBanner(AdAnchor position)
{
    // Stored before the module is told, since the call passes no position. Without a module the
    // value is still kept.
    adsConfig.bannerPosition = position;
    if (_adsModule)
        _adsModule->UpdateBannerPosition();
}

void AdManager::UpdatePositionMREC(MRECPos position)
{
    adsConfig.mrecPosition = position;
    if (_adsModule)
        _adsModule->UpdateMRECPosition();
}

// Both intervals must have passed. With 30 seconds after a reward and 60 between interstitials, a
// reward 20 seconds ago refuses an interstitial even if the last one was 90 seconds ago; 15
// seconds later it would be allowed.
bool AdManager::CheckTimeShowInter() const
{
    return HasPassed(lastTimeShowReward, adsConfig.interAfterRewardTime) &&
           HasPassed(lastTimeShowInter, adsConfig.interAdsIntervalTime);
}

bool AdManager::CheckTimeShowOpen() const
{
    return HasPassed(lastTimeShowOpen, adsConfig.appOpenAdsInterval);
}

// Leaves the reward time alone, so an interstitial never delays a rewarded ad. The app-open time
// restarts with it.
void AdManager::ReseLastShowIntervalInterFromInter()
{
    lastTimeShowInter = lastTimeShowOpen = Time::LocalNow();
}

// Leaves the interstitial time alone; a reward holds interstitials back through
// interAfterRewardTime instead.
void AdManager::ReseLastShowIntervalInterFromReward()
{
    lastTimeShowReward = lastTimeShowOpen = Time::LocalNow();
}

void AdManager::ResetLastShowOpenAds()
{
    lastTimeShowOpen = Time::LocalNow();
}

// The game's own listeners hear of the payment first, then it is tracked. The platform and country
// come from the ad service, the rest from the impression.
void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& impressionData, AdsType adsType)
{
    OnAdsRevPaid(impressionData, adUnitId, adsType);
    const IAdService& service = Service<IAdService>();
    TrackingManager::TrackEvent("custom_ad_impression", {{"ad_platform", service.PlatformName()},
                                                         {"ad_source", impressionData.networkName},
                                                         {"ad_unit_name", impressionData.adUnitId},
                                                         {"ad_format", impressionData.adFormat},
                                                         {"ad_creative", impressionData.creativeId},
                                                         {"country", service.CountryCode()},
                                                         {"value", impressionData.revenue},
                                                         {"currency", "USD"}});
}

void AdManager::OnAdsRevPaid(const AdInfo& info, const std::string& unitId, AdsType adsType)
{
    // The member is overwritten at each payment, so it holds the latest one.
    adsRevPaidEvent = {.info = info, .adsType = adsType, .adUnitId = unitId};
    Raise(adsRevPaidEvent);
}

} // namespace Reelmoor
