#pragma once

#include "engine/base/Enum.h"
#include "engine/storage/Json.h"
#include "platform/AdTypes.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>

namespace Reelmoor {

BOOST_DEFINE_ENUM_CLASS(Outcome, Succeed, Fail, NeverAnswer)

// How a local service answers one kind of request.
struct ReplyStyle {
    float seconds = 0.05f;
    Outcome outcome = Outcome::Succeed;
};
BOOST_DESCRIBE_STRUCT(ReplyStyle, (), (seconds, outcome))

struct LocalAdSettings {
    ReplyStyle start, load;
    std::vector<AdsType> withoutFill; // formats that never load
    bool failToDisplay = false;
    float adSeconds = 2;
    double revenue = 0.0025; // US dollars an impression
    std::string country = "US";
};
BOOST_DESCRIBE_STRUCT(LocalAdSettings, (), (start, load, withoutFill, failToDisplay, adSeconds, revenue, country))

struct LocalRemoteSettings {
    ReplyStyle fetch;
    float throttledSeconds = 0; // above 0, a failed fetch is a throttled one
    std::map<std::string, JsonNode> values;
};
BOOST_DESCRIBE_STRUCT(LocalRemoteSettings, (), (fetch, throttledSeconds, values))

// The "local" section of services.json.
struct LocalSettings {
    bool reachable = true;
    int logBytes = 1 << 20; // the size at which an event log starts over
    LocalAdSettings ads;
    LocalRemoteSettings remote;
    ReplyStyle analytics, attribution, reviewPreparation, reviewLaunch;
};
BOOST_DESCRIBE_STRUCT(LocalSettings, (),
                      (reachable, logBytes, ads, remote, analytics, attribution, reviewPreparation, reviewLaunch))

} // namespace Reelmoor
