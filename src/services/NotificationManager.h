#pragma once

#include "core/singleton/Singleton.h"

namespace Reelmoor {

// The game sends no notifications, so there is nothing to set up.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr SingletonAttribute Attribute{"NotificationManager", true};

    void Init() override {}
};

} // namespace Reelmoor
