/*
 * Fetches remote values through the service and reports the outcome to RemoteConfigManager. The
 * steps are chained by callbacks: defaults, then fetch, then activation, then Finish. A failed
 * fetch goes straight to Finish. The getters read from the service directly and keep no copy here.
 */
#include "services/remote/RemoteConfigClient.h"

#include "engine/time/Time.h"
#include "services/remote/RemoteConfigManager.h"

namespace Reelmoor {

void RemoteConfigClient::InitializeClient()
{
    Log::Info("Fetching data...");
    std::map<std::string, std::string> defaults;
    // If two entries share a key, the later one in the list wins.
    for (const RemoteConfigEntry& entry : remoteConfigManager->remoteConfigData.RemoteConfigList)
        defaults[entry.key] = entry.defaultValue;
    Service<IRemoteValueService>().SetDefaults(std::move(defaults),
                                               {this, [this] {
                                                    Log::Info("RemoteConfig configured and ready!");
                                                    // The fetch waits until the defaults are set. With
                                                    // the flag off, the chain ends here and Finish is
                                                    // not called.
                                                    if (remoteConfigManager->remoteConfigData.isGetRemoteConfig)
                                                        GetRemoteConfig();
                                                }});
}

void RemoteConfigClient::GetRemoteConfig()
{
    constexpr float alwaysFresh = 0;
    Service<IRemoteValueService>().Fetch(alwaysFresh, {this, &RemoteConfigClient::FetchComplete});
}

void RemoteConfigClient::FetchComplete(TaskState task)
{
    // The task state is only logged. Whether the fetch succeeded is decided below from the
    // service's own fetch status.
    if (task == TaskState::Canceled)
        Log::Info("Fetch canceled.");
    else if (task == TaskState::Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    const FetchInfo info = Service<IRemoteValueService>().Info();
    Log::Info("{}", info.status);
    if (info.status == LastFetchStatus::Success) {
        // `info` is captured by value because the callback may run after this method has returned.
        // Success is reported from inside it, so listeners are not told before activation is done.
        Service<IRemoteValueService>().Activate({this, [this, info] {
                                                     Log::Info("Remote data loaded and ready (last fetch time {}).",
                                                               FormatDateTime(info.fetchTime));
                                                     Finish(true);
                                                 }});
        // Without this return, Finish(false) below would report a failure for the same fetch.
        return;
    }
    if (info.status == LastFetchStatus::Pending)
        Log::Info("Latest Fetch call still pending.");
    if (info.failureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until {}", FormatDateTime(info.throttledUntil));
    else if (info.failureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
    // Everything but Success ends here, so a fetch that is still pending is reported as
    // unsuccessful too.
    Finish(false);
}

void RemoteConfigClient::Finish(bool isSuccess)
{
    // The status is set first, so code that reacts to OnRemoteConfigFetched already finds the
    // fetch finished. It is FetchFinish after a failure as well; only `isSuccess` tells the two
    // apart.
    remoteConfigManager->SetFetchStatus(RemoteFetchStatus::FetchFinish);
    remoteConfigManager->OnRemoteConfigFetched(isSuccess);
}

int RemoteConfigClient::GetIntValue(const std::string& key) const
{
    // The service's number is narrowed to an int, so a remote value has to fit that range to come
    // back unchanged.
    return int(Service<IRemoteValueService>().GetLong(key));
}

std::string RemoteConfigClient::GetStringValue(const std::string& key) const
{
    return Service<IRemoteValueService>().GetString(key);
}

bool RemoteConfigClient::GetBoolValue(const std::string& key) const
{
    return Service<IRemoteValueService>().GetBool(key);
}

} // namespace Reelmoor
