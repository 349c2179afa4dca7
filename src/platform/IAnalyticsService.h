/*
 * Describes what the game asks of its analytics services: whether they can run, events with typed
 * parameters, and properties of the user.
 */
#pragma once

#include "engine/base/Enum.h"
#include "platform/Service.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Reelmoor {

struct AnalyticsParameter {
    std::string name;
    // The type held here is the type logged: EventLog writes the text "5" in quotes and the
    // integer 5 without them.
    std::variant<std::string, std::int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Unavailable };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, Unavailable)

class IAnalyticsService : public System {
public:
    static constexpr const char* ScreenViewEvent = "screen_view";
    static constexpr const char* ScreenNameParameter = "screen_name";

    // The answer arrives in a later frame or never, so a caller cannot count on onChecked being
    // run.
    virtual void CheckDependencies(Callback<DependencyStatus> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// A second analytics service. Once started it gathers what it wants by itself.
class ISecondaryAnalyticsService : public System {
public:
    virtual void Initialize() = 0;
};

} // namespace Reelmoor
