/*
 * Holds four small services that each own an EventLog, taken by value in the constructor. The two
 * that answer a start request also keep a ReplyStyle, which sets how long the answer takes and
 * whether it succeeds. The other two have no state but the log.
 */
#pragma once

#include "platform/IAttributionService.h"
#include "platform/local/EventLog.h"
#include "platform/local/LocalSettings.h"

namespace Reelmoor {

// The services that only listen. Each writes what it hears to an event log.

class LocalAnalytics : public IAnalyticsService {
public:
    LocalAnalytics(ReplyStyle start, EventLog log) : start(start), log(std::move(log)) {}

    void CheckDependencies(Callback<DependencyStatus> onChecked) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    // Decides the answer of CheckDependencies alone. Events and properties are logged whatever
    // that answer was.
    ReplyStyle start;
    EventLog log;
};

class LocalSecondaryAnalytics : public ISecondaryAnalyticsService {
public:
    explicit LocalSecondaryAnalytics(EventLog log) : log(std::move(log)) {}

    void Initialize() override { log.Append("secondary_analytics_start"); }

private:
    EventLog log;
};

// Has no start request, so a record can be tracked as soon as the object exists.
class LocalAdRevenue : public IAdRevenueService {
public:
    explicit LocalAdRevenue(EventLog log) : log(std::move(log)) {}

    void TrackAdRevenue(const AdRevenueRecord& record) override;

private:
    EventLog log;
};

// The key it is given stays out of the log.
class LocalAttribution : public IAttributionService {
public:
    LocalAttribution(ReplyStyle start, EventLog log) : start(start), log(std::move(log)) {}

    void PreInitialize(const std::string& appKey) override;
    void Initialize(const std::string& appKey, AttributionConfig config) override;
    void TrackAdImpression(const AdImpressionRecord& record) override;

private:
    // Read by Initialize. Impressions are logged without asking whether the start succeeded.
    ReplyStyle start;
    EventLog log;
};

} // namespace Reelmoor
