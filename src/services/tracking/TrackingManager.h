#pragma once

#include "core/singleton/Singleton.h"
#include "services/tracking/ITracker.h"

#include <span>

namespace Reelmoor {

struct TrackingEvent {
    static constexpr const char* SHOP_BUY = "shop_buy";
};

struct TrackingParamater {
    static constexpr const char* TYPE = "type";
    static constexpr const char* ID = "id";
};

// Every analytics event and user property goes through here. With no manager in the scene, calls do nothing.
class TrackingManager : public Singleton<TrackingManager> {
public:
    static constexpr SingletonAttribute Attribute{"TrackingManager", true};

    // Also switches the log off for the rest of the run.
    void Init() override;
    int ExecutionOrder() const override { return -5000; }

    static void TrackEvent(const std::string& eventName, const AnalyticsParameters& parameterList = {});

    // Names and values in turn: TrackEvent("buy_rod", "buy_type", row.BuyType, "rod_type", type).
    // A value is a text, a number, or an enumeration value, which is sent as its name.
    template <class Value, class... More>
    static void TrackEvent(const std::string& eventName, const std::string& paramName, const Value& paramValue,
                           const More&... more)
    {
        AnalyticsParameters parameters;
        Gather(parameters, paramName, paramValue, more...);
        TrackEvent(eventName, parameters);
    }

    static void TrackUserProperty(const std::string& propertyName, const std::string& propertyValue);
    static void TrackLevelStart(int level);
    static void TrackLevelCompleted(int level, int playTime);
    static void TrackLevelFail(int level, int playTime);
    // The one call that the collection gate does not stop.
    static void TrackScreen(const std::string& screen);

    static bool CanCollectUserData();
    static void SetEnableUserDataCollected(bool isEnabled);

    bool analytics_init = false; // the analytics service is available
    std::vector<TrackerType> trackerTypes{TrackerType::Analytics};

private:
    using Trackers = std::span<const std::unique_ptr<ITracker>>;

    template <class Value, class... More>
    static void Gather(AnalyticsParameters& parameters, const std::string& name, const Value& value,
                       const More&... more)
    {
        if constexpr (DescribedEnum<Value>)
            parameters.push_back({name, std::string(EnumName(value))});
        else if constexpr (std::is_arithmetic_v<Value>)
            parameters.push_back({name, value});
        else
            parameters.push_back({name, std::string(value)});
        if constexpr (sizeof...(more) > 0)
            Gather(parameters, more...);
    }

    static Trackers AllTrackers();
    // None while the gate is shut.
    static Trackers CollectingTrackers();

    std::vector<std::unique_ptr<ITracker>> trackers;
    bool canCollectUserData = true;
};

} // namespace Reelmoor
