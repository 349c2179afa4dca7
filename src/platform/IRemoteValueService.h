#pragma once

#include "engine/base/Enum.h"
#include "platform/Service.h"

#include <map>
#include <string>

namespace Reelmoor {

enum class TaskState { Completed, Faulted, Canceled };

BOOST_DEFINE_ENUM_CLASS(LastFetchStatus, Success, Failure, Pending)

enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    LocalTime fetchTime, throttledUntil;
};

// Tuning values kept outside the game. A read gives the activated value, else the default, else nothing.
class IRemoteValueService : public System {
public:
    virtual void SetDefaults(std::map<std::string, std::string> defaults, Action onSet) = 0;
    virtual void Fetch(float cacheSeconds, Callback<TaskState> onEnded) = 0;
    virtual FetchInfo Info() const = 0;
    // Puts what was fetched in force.
    virtual void Activate(Action onActivated) = 0;

    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

} // namespace Reelmoor
