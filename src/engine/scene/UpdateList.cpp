#include "engine/scene/UpdateList.h"

#include "engine/base/Failure.h"

#include <algorithm>

namespace Reelmoor {

void UpdateList::Add(Component& component)
{
    if (component.wantedUpdates & ~component.listedUpdates & kind) {
        component.listedUpdates |= kind;
        newcomers.push_back(component);
    }
}

void UpdateList::Run()
{
    const bool hasNewcomers = !newcomers.empty();
    members.insert(members.end(), newcomers.begin(), newcomers.end());
    newcomers.clear();
    std::erase_if(members, [this](Component* component) {
        const bool stays = component && component->live && (component->wantedUpdates & kind);
        if (component && !stays)
            component->listedUpdates &= ~kind;
        return !stays;
    });
    if (hasNewcomers)
        std::ranges::sort(members, {}, [](Component* c) { return std::pair(c->ExecutionOrder(), c->birthOrder); });

    for (Component* component : members)
        if (component && component->live && component->started)
            Failures::Guard([&] { (component->*update)(); });
}

} // namespace Reelmoor
