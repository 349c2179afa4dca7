#pragma once

#include "platform/local/IServiceCards.h"

#include <map>

namespace Reelmoor {

class Image;
class Label;
class SceneObject;

// Shows the local services' ads and dialogs with the theme, on a canvas above everything that outlives the scenes.
class ServiceCards final : public IServiceCards {
public:
    void ShowFullScreenAd(AdsType format, Action onClose, Action onClick) override;
    void SetCountdown(float secondsLeft, float secondsInAll) override;
    void HideFullScreenAd() override;

    void ShowPlacedAd(AdsType format, const PlacedAdLook& look, Action onClick) override;
    void HidePlacedAd(AdsType format) override;

    void ShowReview(Action onClose) override;
    void ShowNotice(const std::string& title, const std::string& text) override;

    Vec2 ScreenPixels() const override;

private:
    SceneObject& Root();

    Ref<SceneObject> root, fullScreenAd;
    std::map<AdsType, Ref<SceneObject>> placedAds;
    Ref<Image> countdownBar;
    Ref<Label> countdownText;
    bool isRewarded = false;
    int postersShown = 0;
};

} // namespace Reelmoor
