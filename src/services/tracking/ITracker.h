/*
 * Defines what TrackingManager needs from a back end, so that it can pass each call on without
 * knowing the service behind it.
 */
#pragma once

#include "engine/base/Enum.h"
#include "platform/IAnalyticsService.h"

namespace Reelmoor {

// SecondaryAnalytics has no tracker: GameManager starts that service itself.
BOOST_DEFINE_FIXED_ENUM_CLASS(TrackerType, std::uint8_t, Analytics, SecondaryAnalytics)

// A back end of TrackingManager.
class ITracker : public Referable {
public:
    // TrackingManager calls it straight after constructing the tracker.
    virtual void Init() = 0;
    virtual void TrackScreen(const std::string& screen) = 0;
    virtual void TrackEvent(const std::string& eventName, const AnalyticsParameters& parameterList) = 0;
    virtual void TrackUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
    // Reaches trackers even while collection is off, or they could not be told of a change.
    virtual void SetCollectDataEnabled(bool isEnabled) = 0;
    virtual void TrackLevelStart(int level) = 0;
    virtual void TrackLevelCompleted(int level, int playTime) = 0;
    virtual void TrackLevelFail(int level, int playTime) = 0;
};

} // namespace Reelmoor
