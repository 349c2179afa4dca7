#pragma once

#include "services/ads/IAdsModule.h"
#include "services/ads/IAdsView.h"

#include <memory>

namespace Reelmoor {

// The module over the mediation service. A format gets its view when it is first loaded; until then
// every request for it is ignored.
class MediationAdsModule : public IAdsModule, public Referable {
public:
    void Init(AdManager& manager, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
              const std::vector<std::string>& others) override;
    void Update() override;
    void UpdateBannerPosition() override;
    void UpdateMRECPosition() override;
    bool IsLoaded(AdsType type) const override;
    void LoadAd(AdsType type) override;
    void ShowAds(AdsType type, Action onCallBack, const std::string& placement) override;
    void ShowReplace(AdsType type, Action onCallBack, const std::string& placement) override;
    void Hide(AdsType type) override;

    IAdsView* GetAdView(AdsType type) const;

private:
    void OnServiceStarted();
    std::unique_ptr<IAdsView> CreateView(AdsType type, const std::string& unitId) const;

    Ref<AdManager> adManger;
    AdUnitIds adsUnitIds;
    std::map<AdsType, std::unique_ptr<IAdsView>> adsViews;
};

} // namespace Reelmoor
