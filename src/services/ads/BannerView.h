#pragma once

#include "platform/AdTypes.h"
#include "services/ads/IAdsView.h"

namespace Reelmoor {

class AdManager;

// The banner. Once it is created, loading and refreshing it are the service's business.
class BannerView final : public IAdsView {
public:
    BannerView(AdManager& adManager, std::string ID);

    void Load() override;
    bool IsLoading() const { return true; }
    bool IsAdsLoaded() const override { return isLoaded; }
    void Show(Action callback, const std::string& placement) override;
    void Hide() override;
    void UpdatePosition() override;

private:
    void OnAdEvent(AdEvent event, const AdInfo& info);

    std::string AdUnitId;
    Ref<AdManager> adManager;
    bool isLoaded = false, subscribed = false;
};

} // namespace Reelmoor
