/*
 * Does the work of the event bus that needs no event class: it drops listeners, counts the live
 * ones and delivers an event to those filed under its type index.
 */
#include "core/events/EventManager.h"

#include <algorithm>

namespace Reelmoor {

void EventManager::RemoveListeners(Owner owner)
{
    for (auto& [type, listeners] : delegates)
        std::erase_if(listeners, [&](const Listener& listener) { return listener.call.IsOwnedBy(owner); });
}

int EventManager::DelegateLookupCount() const
{
    int count = 0;
    for (const auto& [type, listeners] : delegates)
        count += int(std::ranges::count_if(listeners, [](const Listener& listener) { return bool(listener.call); }));
    return count;
}

void EventManager::RemoveDead(std::type_index type)
{
    std::erase_if(delegates[type], [](const Listener& listener) { return !listener.call; });
}

void EventManager::Deliver(std::type_index type, const GameEvent& event)
{
    // The loop runs over a copy, so a handler may add or remove listeners without invalidating it.
    if (const auto entry = delegates.find(type); entry != delegates.end())
        for (const Listener& listener : std::vector(entry->second))
            listener.call(event);
}

} // namespace Reelmoor
