#pragma once

#include "engine/time/Clock.h"
#include "platform/AdTypes.h"
#include "services/ads/IAdsView.h"

namespace Reelmoor {

class AdManager;

enum class AsdStatus { None, Loading, Loaded, Showing };

// The cycle that the full-screen formats share: load, wait, show, report every step.
class AdsCallShow : public IAdsView {
public:
    void Load() override;
    void CheckLoad() override;
    bool IsAdsLoaded() const override;
    void Show(Action callback, const std::string& placement) override;

    // False while a request is pending, until that request is too old to wait for.
    bool CanLoadAds();
    // The whole seconds since the last load request.
    std::string ToStringTimeLoad() const;

protected:
    // A format's words in the log and in analytics. A step with an empty event is not reported.
    struct Wording {
        std::string_view loadLine, loadedLine, failedLine, showLine;
        std::string_view prefix; // of every event
        std::string_view loadFailed, displayed, clicked, displayFailed;
    };

    AdsCallShow(AdManager& adManager, std::string adUnit, AdsType type, Wording wording);

    virtual bool IsWanted() const { return true; }
    // Around the time a ready ad is on screen.
    virtual void OnShowing(Action callback);
    virtual void OnDisplayFailed();
    virtual void OnDismissed() = 0;

    // Shows the ad if one is ready, and reports the request under `eventPrefix` either way.
    void Present(Action callback, const std::string& placement, std::string_view eventPrefix);
    void Track(std::string_view step) const;
    // Runs the callback of the last show, once.
    void Pay();

    Ref<AdManager> adManager;

private:
    void OnAdEvent(AdEvent event, const AdInfo& info);
    void EndLoad(AsdStatus result, std::string_view line, std::string_view step);

    std::string adUnit;
    AdsType type;
    Wording wording;
    Action onAdsClosed;
    AsdStatus status = AsdStatus::None;
    LocalTime lastLoadAds;
    float timeCheckLoad;
};

} // namespace Reelmoor
