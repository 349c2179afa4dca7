#pragma once

#include "engine/math/Color.h"
#include "platform/AdTypes.h"

#include <boost/describe/class.hpp>

#include <map>
#include <vector>

namespace Reelmoor {

// No module exists for OtherMediation: a game set to it shows no ads.
BOOST_DEFINE_FIXED_ENUM_CLASS(AdsModuleType, std::uint8_t, Mediation, OtherMediation)

// The four with "CenterCenter" in their names lie halfway between the centre and an edge.
BOOST_DEFINE_ENUM_CLASS(MRECPos, TopCenter, BottomCenter, CenterLeft, CenterRigh, Centered, TopCenterCenter,
                        BottomCenterCenter, CenterCenterLeft, CenterCenterRigh, TopLeft, TopRight, BottomLeft,
                        BottomRight)

using AdUnitIds = std::map<AdsType, std::string>;

struct AdsNetworkConfig {
    AdsModuleType adsModule = AdsModuleType::Mediation;
    std::vector<std::string> extras; // the first is the service's application key
};
BOOST_DESCRIBE_STRUCT(AdsNetworkConfig, (), (adsModule, extras))

// Times are in seconds.
struct AdsConfig {
    bool isTestAds = false;
    float checkLoadAdsInterval = 0;
    float checkReloadAdsInterval = 7; // the age at which an unanswered load request is made again
    AdAnchor bannerPosition = AdAnchor::TopLeft;
    bool shouldShowBanner = false;
    bool isAdaptiveBanner = false;
    Color bannerBackgroundColor{1, 1, 1, 0};
    bool shouldShowAppOpen = false;
    float appOpenAdsInterval = 0;
    bool shouldShowMREC = false;
    MRECPos mrecPosition = MRECPos::TopCenter;
    bool shouldShowInter = false;
    float interAdsIntervalTime = 0; // overwritten at boot by the remote value "inter_capping"
    float interAfterRewardTime = 0;
    float rewardAdsIntervalTime = 10;
    bool isShowInterWhenNoReward = false; // load interstitials even if only as stand-ins for rewarded ads
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (),
                      (isTestAds, checkLoadAdsInterval, checkReloadAdsInterval, bannerPosition, shouldShowBanner,
                       isAdaptiveBanner, bannerBackgroundColor, shouldShowAppOpen, appOpenAdsInterval, shouldShowMREC,
                       mrecPosition, shouldShowInter, interAdsIntervalTime, interAfterRewardTime, rewardAdsIntervalTime,
                       isShowInterWhenNoReward))

} // namespace Reelmoor
