#pragma once

#include "engine/math/Color.h"
#include "platform/AdTypes.h"
#include "platform/Service.h"

namespace Reelmoor {

// Ad mediation. There is one ad of each format at a time.
class IAdService : public System {
public:
    virtual void Initialize(const std::string& sdkKey, Action onInitialized) = 0;
    virtual void OpenTestScreen() = 0;
    virtual void Subscribe(AdsType format, Callback<AdEvent, const AdInfo&> listener) = 0;

    // The full-screen formats. Showing an ad uses it up.
    virtual void Load(AdsType format, const std::string& unitId) = 0;
    virtual bool IsReady(AdsType format) const = 0;
    virtual void ShowFullScreen(AdsType format, const std::string& placement) = 0;

    // The banner and the rectangle, which load and refresh themselves and start hidden.
    virtual void Create(AdsType format, const std::string& unitId, AdPosition position) = 0;
    virtual void Move(AdsType format, AdPosition position) = 0;
    virtual void SetShown(AdsType format, bool shown) = 0;
    virtual void SetBannerExtraParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetBannerBackground(Color color) = 0;

    // The mediation platform's name for itself.
    virtual std::string PlatformName() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual Vec2 ScreenPixels() const = 0;
    // Pixels to a density-independent unit.
    virtual float ScreenDensity() const = 0;
};

} // namespace Reelmoor
