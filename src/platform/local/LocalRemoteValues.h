/*
 * Keeps activated and default values apart as two text maps, beside the result of the latest
 * fetch. An activation reads that result to decide whether the configured values may enter
 * `active`.
 */
#pragma once

#include "platform/IRemoteValueService.h"
#include "platform/local/LocalSettings.h"

namespace Reelmoor {

// A fetch brings the values written in the services file.
class LocalRemoteValues : public IRemoteValueService {
public:
    explicit LocalRemoteValues(LocalRemoteSettings settings) : settings(std::move(settings)) {}

    void SetDefaults(std::map<std::string, std::string> values, Action onSet) override;
    void Fetch(float cacheSeconds, Callback<TaskState> onEnded) override;
    // Returned by value, so a caller keeps the state at the moment it asked.
    FetchInfo Info() const override { return info; }
    void Activate(Action onActivated) override;

    std::int64_t GetLong(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    LocalRemoteSettings settings;
    std::map<std::string, std::string> defaults, active;
    FetchInfo info;
};

} // namespace Reelmoor
