#pragma once

#include "core/singleton/Singleton.h"
#include "services/ads/AdsRevPaidEvent.h"
#include "services/ads/IAdsModule.h"

namespace Reelmoor {

// The one entry through which the game asks for ads:
//     AdManager::Instance()->Show(AdsType::Rewarded, {this, &UITradePanel::SellTriple}, "buy_x3");
class AdManager : public SerializedSingleton<AdManager> {
public:
    static constexpr SingletonAttribute Attribute{"AdManger", true};

    void Init() override;

    // Loads every format but the app-open ad, which loads as soon as the service has started.
    void InitAdsInGame(bool hasShowBanner);
    void LoadAd(AdsType type);
    bool IsLoaded(AdsType type) const;

    // A refused request does nothing at all. A rewarded one runs `callback` when the reward is earned,
    // or when the interstitial that stood in for a missing ad is closed.
    void Show(AdsType type, Action callback = {}, const std::string& placement = {});
    void ShowRewardedVideo(Action complete, const Action& skip, const std::string& placement);
    void ShowInterstitialAds(const std::string& placement);
    // These two skip the switches and intervals of Show.
    void ShowInterNow(const std::string& placement);
    void ShowAdsOpenFirt();
    void Hide(AdsType type);

    // Sets the ad-free switches. With the last one on, a reward is paid without an ad.
    void OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward);
    void UpdatePositionBanner(AdAnchor position);
    void UpdatePositionMREC(MRECPos position);
    bool CheckTimeShowInter() const;
    bool CheckTimeShowOpen() const;

    // For the views.
    void ReseLastShowIntervalInterFromInter();
    void ReseLastShowIntervalInterFromReward();
    void ResetLastShowOpenAds();
    void IsShowingAds(bool showing) { isShowingAds = showing; }
    bool IsShowingAds() const { return isShowingAds; }
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& impressionData, AdsType adsType);
    void OnAdsRevPaid(const AdInfo& info, const std::string& unitId, AdsType adsType);

    const AdUnitIds& IosUnitId() const { return IOSUnitId; }
    void SetIosUnitId(AdUnitIds ids) { IOSUnitId = std::move(ids); }
    static std::unique_ptr<IAdsModule> CreateAdModule(AdsModuleType type);

    bool isFakeBanner = false, isFakeInter = false, isFakeOpenApp = false, isFakeReward = false;
    AdsNetworkConfig adsNetworkConfig;
    AdsConfig adsConfig;
    AdUnitIds AndroidUnitId, IOSUnitId;
    bool isShowingAds = false; // an interstitial or rewarded ad is on screen

private:
    void Update() override;
    void OnApplicationPause(bool isPaused) override;

    bool IsRefused(AdsType type) const;

    std::unique_ptr<IAdsModule> _adsModule;
    LocalTime lastTimeShowInter, lastTimeShowReward, lastTimeShowOpen, lastTimeCheck;
    AdsRevPaidEvent adsRevPaidEvent;
};

} // namespace Reelmoor
