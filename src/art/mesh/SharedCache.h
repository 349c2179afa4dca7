#pragma once

#include "engine/storage/Assets.h"

#include <map>
#include <mutex>

namespace Reelmoor::kit {

// What has been made from the assets, by name, for any thread. Entries never move or go away.
template <class T>
class SharedCache {
public:
    // `make` runs unlocked, so that threads build side by side. Of two that race, the first to finish is kept.
    template <class Make>
    const T& Get(std::string_view name, Make&& make)
    {
        const Key key{Assets::Root().string(), name};
        {
            const std::scoped_lock lock(mutex);
            if (const auto found = entries.find(key); found != entries.end())
                return found->second;
        }
        T made = make();
        const std::scoped_lock lock(mutex);
        return entries.try_emplace(key, std::move(made)).first->second;
    }

private:
    using Key = std::pair<std::string, std::string>;

    std::mutex mutex;
    std::map<Key, T> entries;
};

} // namespace Reelmoor::kit
