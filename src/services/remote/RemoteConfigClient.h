/*
 * Gives RemoteConfigManager its link to the remote-value service: the manager creates the client,
 * calls Init once its defaults are in place, and reads values through the three typed getters.
 */
#pragma once

#include "platform/IRemoteValueService.h"
#include "services/remote/IRemoteConfig.h"

namespace Reelmoor {

class RemoteConfigManager;

// Takes the remote-value service through one cycle: defaults, fetch, activation.
class RemoteConfigClient final : public IRemoteConfig {
public:
    explicit RemoteConfigClient(Ref<RemoteConfigManager> manager) : remoteConfigManager(manager) {}

    void Init() override { InitializeClient(); }
    int GetIntValue(const std::string& key) const override;
    std::string GetStringValue(const std::string& key) const override;
    bool GetBoolValue(const std::string& key) const override;

private:
    void InitializeClient();
    void GetRemoteConfig();
    void FetchComplete(TaskState task);
    void Finish(bool isSuccess);

    // The way back to the manager, which owns this client through a unique_ptr.
    Ref<RemoteConfigManager> remoteConfigManager;
};

} // namespace Reelmoor
