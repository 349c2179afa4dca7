#pragma once

#include "services/ads/AdsConfig.h"
#include "services/ads/IAdsView.h"

namespace Reelmoor {

class AdManager;

// The medium rectangle.
class MRECView final : public IAdsView {
public:
    MRECView(AdManager& adManager, std::string ID);

    void Load() override;
    bool IsAdsLoaded() const override { return false; }
    void Show(Action callback, const std::string& placement) override;
    void Hide() override;
    void UpdatePosition() override;

private:
    void OnAdEvent(AdEvent event, const AdInfo& info);

    Ref<AdManager> adManager;
    std::string adUnit;
    bool subscribed = false;
};

struct MediationAdsModuleExtensions {
    // The top-left corner of an ad of that size. Everything is in density-independent units.
    static Vec2 GetPositionBannerExtra(MRECPos mrecPos, float width, float height);
};

} // namespace Reelmoor
