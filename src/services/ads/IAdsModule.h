#pragma once

#include "engine/base/Callback.h"
#include "services/ads/AdsConfig.h"

namespace Reelmoor {

class AdManager;

// What the ad facade needs of one way of getting ads.
class IAdsModule {
public:
    virtual ~IAdsModule() = default;

    virtual void Init(AdManager& adManger, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
                      const std::vector<std::string>& others) = 0;
    // One load check.
    virtual void Update() = 0;
    virtual void UpdateBannerPosition() = 0;
    virtual void UpdateMRECPosition() = 0;
    virtual bool IsLoaded(AdsType type) const = 0;
    virtual void LoadAd(AdsType type) = 0;
    virtual void ShowAds(AdsType type, Action onCallBack, const std::string& placement) = 0;
    // Shows this format in place of another.
    virtual void ShowReplace(AdsType type, Action onCallBack, const std::string& placement) = 0;
    virtual void Hide(AdsType type) = 0;
};

} // namespace Reelmoor
