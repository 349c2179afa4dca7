/*
 * Runs a full-screen ad format from its load request to its dismissal. Load asks the service for
 * an ad, OnAdEvent receives the answers and moves `status`, and Present puts a ready ad on screen.
 * The callback of a show waits in `onAdsClosed` until Pay takes it, on a reward event or when a
 * format calls Pay from its own OnDismissed.
 */
#include "services/ads/AdsCallShow.h"

#include "engine/base/Failure.h"
#include "platform/IAdService.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStamp.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

namespace {

std::string EventName(std::string_view prefix, std::string_view step)
{
    return fmt::format("{}_{}", prefix, step);
}

} // namespace

// The reload interval is copied here, so a later change to the config does not reach a view that
// already exists. The first Load is left to the derived constructors, because the virtual IsWanted
// would still be the base version if it were called from here.
AdsCallShow::AdsCallShow(AdManager& adManager, std::string adUnit, AdsType type, Wording wording)
    : adManager(adManager), adUnit(std::move(adUnit)), type(type), wording(wording),
      timeCheckLoad(adManager.adsConfig.checkReloadAdsInterval)
{
    Service<IAdService>().Subscribe(type, {this, &AdsCallShow::OnAdEvent});
}

bool AdsCallShow::CanLoadAds()
{
    // Asking also changes the state. With an interval of 7, a request sent at second 0 and still
    // unanswered blocks a check at second 5 and is given up at second 7. A failed load does not
    // wait that long, since EndLoad has already put the status back to None.
    if (HasPassed(lastLoadAds, timeCheckLoad))
        status = AsdStatus::None;
    return status == AsdStatus::None;
}

std::string AdsCallShow::ToStringTimeLoad() const
{
    // The cast drops the fraction: 3.8 seconds become "3".
    return std::to_string(std::int64_t(SecondsSince(lastLoadAds)));
}

void AdsCallShow::Load()
{
    if (!IsWanted() || !CanLoadAds() || IsAdsLoaded())
        return;
    // The stamp and the status are set before the service is called, so an answer that arrives
    // during the call is not overwritten with Loading.
    lastLoadAds = Time::LocalNow();
    status = AsdStatus::Loading;
    Service<IAdService>().Load(type, adUnit);
    Log::Info("{}", wording.loadLine);
    Track("CallLoad");
}

void AdsCallShow::CheckLoad()
{
    if (!IsAdsLoaded())
        Load();
}

bool AdsCallShow::IsAdsLoaded() const
{
    return Service<IAdService>().IsReady(type);
}

void AdsCallShow::Show(Action callback, const std::string& placement)
{
    if (IsAdsLoaded())
        Log::Info("{}", wording.showLine);
    Present(std::move(callback), placement, wording.prefix);
}

void AdsCallShow::Present(Action callback, const std::string& placement, std::string_view eventPrefix)
{
    // The callback is stored before the ad opens, because the events that pay or drop it can
    // follow at once. If no ad is ready, the callback is discarded without being run.
    if (IsAdsLoaded()) {
        status = AsdStatus::None;
        OnShowing(std::move(callback));
        Service<IAdService>().ShowFullScreen(type, type == AdsType::Rewarded ? placement : "");
        TrackingManager::TrackEvent(EventName(eventPrefix, "CallShow"), "placement", placement);
    }
    TrackingManager::TrackEvent(EventName(eventPrefix, "PassedLogic"), "placement", placement);
}

void AdsCallShow::OnShowing(Action callback)
{
    adManager->IsShowingAds(true);
    onAdsClosed = std::move(callback);
}

void AdsCallShow::OnDisplayFailed()
{
    adManager->IsShowingAds(false);
    // An ad that could not be displayed earns nothing, so its callback is dropped unpaid.
    onAdsClosed = nullptr;
}

void AdsCallShow::Pay()
{
    // Guarded, so that a screen that fails while paying cannot leave the ad counted as showing.
    Failures::Guard(std::exchange(onAdsClosed, nullptr));
}

void AdsCallShow::Track(std::string_view step) const
{
    if (!step.empty())
        TrackingManager::TrackEvent(EventName(wording.prefix, step));
}

void AdsCallShow::EndLoad(AsdStatus result, std::string_view line, std::string_view step)
{
    status = result;
    Log::Info("{}", line);
    TrackingManager::TrackEvent(EventName(wording.prefix, step), "load_interval", ToStringTimeLoad());
}

void AdsCallShow::OnAdEvent(AdEvent event, const AdInfo& info)
{
    switch (event) {
    case AdEvent::Loaded: EndLoad(AsdStatus::Loaded, wording.loadedLine, "LoadDone"); break;
    case AdEvent::LoadFailed: EndLoad(AsdStatus::None, wording.failedLine, wording.loadFailed); break;
    case AdEvent::Displayed: Track(wording.displayed); break;
    case AdEvent::DisplayFailed:
        OnDisplayFailed();
        Track(wording.displayFailed);
        break;
    case AdEvent::Clicked: Track(wording.clicked); break;
    case AdEvent::Hidden:
        status = AsdStatus::None;
        OnDismissed();
        break;
    case AdEvent::RevenuePaid: adManager->OnAdRevenuePaidEvent(adUnit, info, type); break;
    // RewardView keeps the callback when it is dismissed, so a reward reported after Hidden is
    // still paid.
    case AdEvent::RewardReceived: Pay(); break;
    }
}

} // namespace Reelmoor
