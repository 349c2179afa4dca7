/*
 * Passes events to the analytics service once its dependency check succeeds. The constructor
 * starts that check, and OnDependenciesChecked opens the way by setting isAvailable. The screen
 * and level methods go through TrackEvent, so its availability test covers them too;
 * TrackUserProperty makes its own.
 */
#include "services/tracking/AnalyticsTracker.h"

#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

AnalyticsTracker::AnalyticsTracker()
{
    Service<IAnalyticsService>().CheckDependencies({this, &AnalyticsTracker::OnDependenciesChecked});
}

void AnalyticsTracker::OnDependenciesChecked(DependencyStatus status)
{
    // On failure both flags stay false, and events go on being dropped.
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve the analytics client's dependencies: {}", status);
        return;
    }
    Log::Info("Analytics client initialised");
    isAvailable = true;
    // RemoteConfigManager::Wait polls this flag before it loads its defaults. The manager must
    // exist by the time the answer comes.
    TrackingManager::Instance()->analytics_init = true;
}

void AnalyticsTracker::TrackScreen(const std::string& screen)
{
    TrackEvent(IAnalyticsService::ScreenViewEvent, {{IAnalyticsService::ScreenNameParameter, screen}});
}

void AnalyticsTracker::TrackEvent(const std::string& eventName, const AnalyticsParameters& parameterList)
{
    if (isAvailable)
        Service<IAnalyticsService>().LogEvent(eventName, parameterList);
}

void AnalyticsTracker::TrackUserProperty(const std::string& propertyName, const std::string& propertyValue)
{
    if (isAvailable)
        Service<IAnalyticsService>().SetUserProperty(propertyName, propertyValue);
}

void AnalyticsTracker::TrackLevelStart(int level)
{
    TrackEvent("play_level", {{"level", std::to_string(level)}});
}

void AnalyticsTracker::TrackLevelCompleted(int level, int playTime)
{
    // The level goes as text and the time as a number: level 7 with time 42 sends "7" and 42.
    TrackEvent("finish_level", {{"level", std::to_string(level)}, {"play_time", playTime}});
}

void AnalyticsTracker::TrackLevelFail(int level, int playTime)
{
    TrackEvent("fail_level", {{"level", std::to_string(level)}, {"play_time", playTime}});
}

} // namespace Reelmoor
