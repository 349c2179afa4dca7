#pragma once

#include "services/tracking/ITracker.h"

namespace Reelmoor {

// The tracker over the analytics service. What it is told before that service is available is lost.
class AnalyticsTracker final : public ITracker {
public:
    AnalyticsTracker();

    void Init() override {}
    void TrackScreen(const std::string& screen) override;
    void TrackEvent(const std::string& eventName, const AnalyticsParameters& parameterList) override;
    void TrackUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetCollectDataEnabled(bool isEnabled) override { canCollectData = isEnabled; }
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override;
    void TrackLevelFail(int level, int playTime) override;

    bool canCollectData = true, isAvailable = false;

private:
    void OnDependenciesChecked(DependencyStatus status);
};

} // namespace Reelmoor
