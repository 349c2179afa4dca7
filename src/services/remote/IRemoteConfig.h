#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace Reelmoor {

// A source of remote values for RemoteConfigManager.
class IRemoteConfig : public Referable {
public:
    virtual void Init() = 0;
    virtual int GetIntValue(const std::string& key) const = 0;
    virtual std::string GetStringValue(const std::string& key) const = 0;
    virtual bool GetBoolValue(const std::string& key) const = 0;
};

} // namespace Reelmoor
