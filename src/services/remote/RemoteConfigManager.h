#pragma once

#include "core/events/GameEvent.h"
#include "core/singleton/Singleton.h"
#include "services/remote/IRemoteConfig.h"
#include "services/remote/RemoteConfigData.h"
#include "services/remote/RemoteConfigParameters.h"

namespace Reelmoor {

enum class RemoteFetchStatus { NotFetch, Fetching, FetchFinish };

struct RemoteConfigFetched : GameEvent {
    bool IsSuccess = false;
};

// Typed tuning values by key: the declared defaults, replaced once a run by what the service sends.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    static constexpr SingletonAttribute Attribute{"RemoteConfigManager", true};

    void Init() override;
    int ExecutionOrder() const override { return -4999; }

    // A key that is missing, or of another type, is logged and reads as 0, false or empty.
    int GetInt(const std::string& remoteParam) const;
    bool GetBool(const std::string& remoteParam) const;
    std::string GetString(const std::string& remoteParam) const;

    RemoteFetchStatus FetchStatus() const { return fetchStatus; }
    void SetFetchStatus(RemoteFetchStatus status) { fetchStatus = status; }
    void OnRemoteConfigFetched(bool isSuccess);

    // Straight from the service, with a line in the log.
    int GetAndTrackInt(const std::string& key) const;
    bool GetAndTrackBool(const std::string& key) const;
    std::string GetAndTrackString(const std::string& key) const;

    bool isFetchSuccess = false; // the cycle has ended, whether or not the fetch succeeded
    RemoteConfigData remoteConfigData;

private:
    Routine Wait();
    RemoteValue GetAndTrack(const RemoteConfigEntry& entry) const;

    RemoteFetchStatus fetchStatus = RemoteFetchStatus::NotFetch;
    std::unique_ptr<IRemoteConfig> remoteConfigModule;
};

} // namespace Reelmoor
