/*
 * Creates one object for each service component and copies its settings in. Tracking and ads are
 * filled while asleep and then woken, in that order; remote configuration is filled but left
 * asleep for the caller.
 */
#include "services/ServiceObjects.h"

#include "services/NotificationManager.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdManager.h"
#include "services/attribution/AttributionStartup.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/review/AppReviewManager.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

namespace {

// The component is added switched off, so that it wakes with its settings even in a scene that already runs.
template <class T>
SceneObject& AddAsleep(std::string name, const std::function<void(T&)>& configure)
{
    // Switching the object off has to come before Add, and configure runs before anyone can switch
    // it on again.
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetActive(false);
    configure(object.Add<T>());
    return object;
}

} // namespace

SceneObject& AddServiceObjects(const ServiceSettings& settings)
{
    AddAsleep<TrackingManager>("TrackingManager", [&](auto& tracking) {
        tracking.trackerTypes = settings.trackerTypes;
    }).SetActive(true);
    AddAsleep<AdManager>("AdManager", [&](auto& ads) {
        ads.adsNetworkConfig = settings.adsNetworkConfig;
        ads.adsConfig = settings.adsConfig;
        ads.AndroidUnitId = settings.AndroidUnitId;
        ads.IOSUnitId = settings.IOSUnitId;
    }).SetActive(true);

    // This object and the two after it are switched on from the beginning, so their settings
    // arrive after Add has returned.
    auto& review = SceneObject::Create("AppReviewManager").Add<AppReviewManager>();
    review.storeAddress = settings.storeAddress;
    review.packageId = settings.packageId;
    SceneObject::Create("NotificationManager").Add<NotificationManager>();
    SceneObject::Create("AttributionStartup").Add<AttributionStartup>().AppKey = settings.attributionAppKey;

    // Not woken here: LoadingScene::Boot activates it after its first pause, then waits a limited
    // time for the fetch.
    return AddAsleep<RemoteConfigManager>("RemoteConfigManager",
                                          [&](auto& remote) { remote.remoteConfigData = settings.remoteConfigData; });
}

} // namespace Reelmoor
