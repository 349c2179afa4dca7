/*
 * Serves configuration text from two maps, looking first at the activated values and then at the
 * defaults. A fetch records just its outcome in `info`, and Activate copies the configured values
 * into `active` if that outcome was a success, so new values need both calls in that order.
 * Callbacks go through Replies and run later than the call that asked for them.
 */
#include "platform/local/LocalRemoteValues.h"

#include "engine/time/Time.h"
#include "platform/local/Replies.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <cstdlib>

namespace Reelmoor {

void LocalRemoteValues::SetDefaults(std::map<std::string, std::string> values, Action onSet)
{
    // Replaces the earlier defaults as a whole. The new ones can be read at once, before `onSet`
    // runs.
    defaults = std::move(values);
    Replies::Post(std::move(onSet));
}

void LocalRemoteValues::Fetch(float /*cacheSeconds*/, Callback<TaskState> onEnded)
{
    Replies::AnswerOnline(settings.fetch,
                          {this, [this, onEnded](bool fetched) {
                               // Assigning a whole new FetchInfo also clears the failure reason
                               // and throttle time left by an earlier failure.
                               info = {.status = fetched ? LastFetchStatus::Success : LastFetchStatus::Failure,
                                       .fetchTime = Time::LocalNow()};
                               if (!fetched) {
                                   info.failureReason = settings.throttledSeconds > 0 ? FetchFailureReason::Throttled
                                                                                      : FetchFailureReason::Error;
                                   // Set for both kinds of failure. With throttledSeconds at 0 it
                                   // equals fetchTime; 1.6 is rounded to 2 seconds.
                                   info.throttledUntil =
                                       info.fetchTime + std::chrono::seconds(std::lround(settings.throttledSeconds));
                               }
                               onEnded(fetched ? TaskState::Completed : TaskState::Faulted);
                           }});
}

void LocalRemoteValues::Activate(Action onActivated)
{
    // After a failed fetch `active` keeps what it had. A success merges key by key, so keys
    // activated earlier are not removed.
    if (info.status == LastFetchStatus::Success)
        for (const auto& [key, value] : settings.values)
            active[key] = value.IsString() ? value.AsString() : value.Dump();
    Replies::Post(std::move(onActivated));
}

std::int64_t LocalRemoteValues::GetLong(const std::string& key) const
{
    // Reads leading digits and stops at the first other character: "12.9" gives 12, and a missing
    // key or plain words give 0.
    return std::strtoll(GetString(key).c_str(), nullptr, 10);
}

bool LocalRemoteValues::GetBool(const std::string& key) const
{
    // " TRUE " and "1" count as true, while "yes" and "2" are false.
    return boost::iequals(boost::trim_copy(GetString(key)), "true") || GetLong(key) == 1;
}

std::string LocalRemoteValues::GetString(const std::string& key) const
{
    // A key present in `active` hides its default even if the active text is empty.
    for (const auto* values : {&active, &defaults})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}

} // namespace Reelmoor
