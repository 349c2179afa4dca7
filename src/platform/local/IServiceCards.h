#pragma once

#include "engine/math/Color.h"
#include "platform/AdTypes.h"
#include "platform/Service.h"

namespace Reelmoor {

// How a banner or a rectangle looks.
struct PlacedAdLook {
    AdPosition position;
    bool adaptive = false; // as wide as the screen
    Color background = colors::Clear;
};

// What the local services put on screen. With none installed they run unseen.
class IServiceCards : public System {
public:
    virtual void ShowFullScreenAd(AdsType format, Action onClose, Action onClick) = 0;
    virtual void SetCountdown(float secondsLeft, float secondsInAll) = 0;
    virtual void HideFullScreenAd() = 0;

    virtual void ShowPlacedAd(AdsType format, const PlacedAdLook& look, Action onClick) = 0;
    virtual void HidePlacedAd(AdsType format) = 0;

    virtual void ShowReview(Action onClose) = 0;
    virtual void ShowNotice(const std::string& title, const std::string& text) = 0;

    virtual Vec2 ScreenPixels() const = 0;
};

// The screen is taken to be this many density-independent units high, like a phone on its side.
inline constexpr float LocalScreenHeight = 432;

} // namespace Reelmoor
