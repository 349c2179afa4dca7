#pragma once

#include "platform/Service.h"

#include <string>

namespace Reelmoor {

struct AdRevenueRecord {
    std::string adPlatform, currency;
    double revenue = 0;
    std::string adUnitId, networkName, placementId;
};

// The first attribution service, which hears ad revenue.
class IAdRevenueService : public System {
public:
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

struct AdImpressionRecord {
    std::string adPlatform, mediationPlatform, adId;
    int adType = 0;
    double ecpm = 0; // revenue for a thousand impressions
    std::string currency;
    bool rendered = false;
};

struct AttributionConfig {
    bool logEnabled = true;
    Callback<int> onAttribution, onInitialized; // each with a result code, 0 for success
};

// The second attribution service, which is started with a key and hears impressions.
class IAttributionService : public System {
public:
    virtual void PreInitialize(const std::string& appKey) = 0;
    virtual void Initialize(const std::string& appKey, AttributionConfig config) = 0;
    virtual void TrackAdImpression(const AdImpressionRecord& record) = 0;
};

} // namespace Reelmoor
