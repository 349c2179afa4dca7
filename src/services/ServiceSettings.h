#pragma once

#include "platform/local/LocalSettings.h"
#include "services/ads/AdsConfig.h"
#include "services/remote/RemoteConfigData.h"
#include "services/tracking/ITracker.h"

#include <filesystem>

namespace Reelmoor {

// assets/services.json: how the game uses the outside services, and how the local ones behave.
struct ServiceSettings {
    AdsNetworkConfig adsNetworkConfig;
    AdsConfig adsConfig;
    AdUnitIds AndroidUnitId, IOSUnitId;
    std::vector<TrackerType> trackerTypes;
    RemoteConfigData remoteConfigData;
    std::string attributionAppKey, storeAddress, packageId;
    LocalSettings local;

    // A further file need hold only what it changes. Throws a ContentError that names the file and entry.
    static ServiceSettings Load(const std::filesystem::path& changes = {});
};
BOOST_DESCRIBE_STRUCT(ServiceSettings, (),
                      (adsNetworkConfig, adsConfig, AndroidUnitId, IOSUnitId, trackerTypes, remoteConfigData,
                       attributionAppKey, storeAddress, packageId, local))

} // namespace Reelmoor
