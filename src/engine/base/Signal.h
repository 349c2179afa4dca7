#pragma once

#include "engine/base/Callback.h"

#include <vector>

namespace Reelmoor {

// Callbacks that are called together, oldest first, as they stood when the call began.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener)
    {
        std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
    }

    // Add(this, [this] { ... })  or  Add(this, &Panel::Close)
    template <class OwnerType, class Function>
    void Add(OwnerType&& owner, Function function)
    {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    void Remove(Owner owner)
    {
        std::erase_if(listeners, [owner](const auto& listener) { return listener.IsOwnedBy(owner); });
    }

    void Clear() { listeners.clear(); }
    bool IsEmpty() const { return listeners.empty(); }

    void operator()(Args... args) const
    {
        for (const auto& listener : std::vector(listeners))
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};

} // namespace Reelmoor
