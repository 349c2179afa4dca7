/*
 * Hands each static tracking call to the trackers built in Init from trackerTypes. Event, property
 * and level calls go through CollectingTrackers, which is empty while canCollectUserData is false;
 * screens go through AllTrackers. Both give an empty span without a manager, so the loops simply
 * do not run.
 */
#include "services/tracking/TrackingManager.h"

#include "services/tracking/AnalyticsTracker.h"

namespace Reelmoor {

void TrackingManager::Init()
{
    Log::SetEnabled(false);
    // Analytics listed twice would make two trackers and send each event twice. SecondaryAnalytics
    // adds none.
    for (const TrackerType type : trackerTypes)
        if (type == TrackerType::Analytics)
            trackers.emplace_back(std::make_unique<AnalyticsTracker>())->Init();
}

TrackingManager::Trackers TrackingManager::AllTrackers()
{
    // The span only views the vector, so it must not be kept while trackers are added.
    return Instance() ? Instance()->trackers : Trackers();
}

TrackingManager::Trackers TrackingManager::CollectingTrackers()
{
    return CanCollectUserData() ? AllTrackers() : Trackers();
}

bool TrackingManager::CanCollectUserData()
{
    return !Instance() || Instance()->canCollectUserData;
}

void TrackingManager::SetEnableUserDataCollected(bool isEnabled)
{
    if (Instance())
        Instance()->canCollectUserData = isEnabled;
    // Uses AllTrackers because the flag has already changed: with false, CollectingTrackers would
    // be empty and no tracker would hear of it.
    for (const auto& tracker : AllTrackers())
        tracker->SetCollectDataEnabled(isEnabled);
}

void TrackingManager::TrackEvent(const std::string& eventName, const AnalyticsParameters& parameterList)
{
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackEvent(eventName, parameterList);
}

void TrackingManager::TrackUserProperty(const std::string& propertyName, const std::string& propertyValue)
{
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackUserProperty(propertyName, propertyValue);
}

void TrackingManager::TrackLevelStart(int level)
{
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackLevelStart(level);
}

void TrackingManager::TrackLevelCompleted(int level, int playTime)
{
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackLevelCompleted(level, playTime);
}

void TrackingManager::TrackLevelFail(int level, int playTime)
{
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackLevelFail(level, playTime);
}

void TrackingManager::TrackScreen(const std::string& screen)
{
    for (const auto& tracker : AllTrackers())
        tracker->TrackScreen(screen);
}

} // namespace Reelmoor
