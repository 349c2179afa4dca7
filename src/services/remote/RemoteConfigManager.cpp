/*
 * Loads the declared defaults once analytics is up, then lets the service's values replace them.
 * Init starts Wait, which fills the dictionary and either creates the client or ends the cycle at
 * once. OnRemoteConfigFetched writes into the same dictionary, which GetInt, GetBool and GetString
 * read; the GetAndTrack methods ask the client instead.
 */
#include "services/remote/RemoteConfigManager.h"

#include "services/remote/RemoteConfigClient.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {

namespace {

template <class T>
T LookUp(const RemoteConfigData& data, const std::string& key)
{
    const auto found = data.RemoteConfigDict.find(key);
    // No conversion takes place: a key held as int and asked for as bool takes the error path,
    // just like a missing one.
    if (found != data.RemoteConfigDict.end() && std::holds_alternative<T>(found->second))
        return std::get<T>(found->second);
    Log::Error("REMOTE CONFIG : cannot find parameter : {}", key);
    return {};
}

template <class T>
T Tracked(const std::string& key, T value)
{
    Log::Info("<color=cyan>{} = {}</color>", key, RemoteValueText(value));
    return value;
}

} // namespace

void RemoteConfigManager::Init()
{
    StartRoutine(Wait());
}

Routine RemoteConfigManager::Wait()
{
    co_await Until([] { return TrackingManager::Instance() && TrackingManager::Instance()->analytics_init; });
    // Done before the fetch, so that the getters answer with defaults while it runs.
    remoteConfigData.SetDefaultValue();
    if (remoteConfigData.isGetRemoteConfig) {
        // Set before Init, so that a status set during Init is not overwritten.
        fetchStatus = RemoteFetchStatus::Fetching;
        remoteConfigModule = std::make_unique<RemoteConfigClient>(this);
        remoteConfigModule->Init();
    } else {
        // With no client made, the GetAndTrack methods give 0, false or empty text.
        fetchStatus = RemoteFetchStatus::FetchFinish;
        isFetchSuccess = true;
    }
}

void RemoteConfigManager::OnRemoteConfigFetched(bool isSuccess)
{
    // After a failed fetch the defaults stay. After a good one, an INT entry with default "30" for
    // which the service gives 45 ends with the text "45" and the number 45 in the dictionary.
    if (isSuccess) {
        for (RemoteConfigEntry& entry : remoteConfigData.RemoteConfigList) {
            entry.SetValue(GetAndTrack(entry));
            remoteConfigData.RemoteConfigDict[entry.key] = GetAndTrack(entry);
        }
    }
    isFetchSuccess = true;
    Log::Info("RemoteConfig Fetched {}", RemoteValueText(isSuccess));
}

RemoteValue RemoteConfigManager::GetAndTrack(const RemoteConfigEntry& entry) const
{
    // The declared type picks the getter, so the dictionary keeps the type that LookUp tests for.
    if (entry.type == RemoteConfigType::BOOL)
        return GetAndTrackBool(entry.key);
    if (entry.type == RemoteConfigType::INT)
        return GetAndTrackInt(entry.key);
    return GetAndTrackString(entry.key);
}

int RemoteConfigManager::GetInt(const std::string& remoteParam) const
{
    return LookUp<int>(remoteConfigData, remoteParam);
}

bool RemoteConfigManager::GetBool(const std::string& remoteParam) const
{
    return LookUp<bool>(remoteConfigData, remoteParam);
}

std::string RemoteConfigManager::GetString(const std::string& remoteParam) const
{
    return LookUp<std::string>(remoteConfigData, remoteParam);
}

int RemoteConfigManager::GetAndTrackInt(const std::string& key) const
{
    return Tracked(key, remoteConfigModule ? remoteConfigModule->GetIntValue(key) : 0);
}

bool RemoteConfigManager::GetAndTrackBool(const std::string& key) const
{
    return Tracked(key, remoteConfigModule && remoteConfigModule->GetBoolValue(key));
}

std::string RemoteConfigManager::GetAndTrackString(const std::string& key) const
{
    return Tracked(key, remoteConfigModule ? remoteConfigModule->GetStringValue(key) : "");
}

} // namespace Reelmoor
