/*
 * Calls one kind of update on the components that want it, in key order. Add queues a component in
 * newcomers or slips it into the list being walked; Run merges the newcomers, sweeps out what no
 * longer belongs, sorts and then calls.
 */
#include "engine/scene/UpdateList.h"

#include "engine/base/Failure.h"

#include <algorithm>

namespace Reelmoor {

void UpdateList::Add(Component& component)
{
    if (!(component.wantedUpdates & ~component.listedUpdates & kind))
        return;
    component.listedUpdates |= kind;
    // Only one that had left can have been live at the start and be unlisted.
    if (current && component.WasLiveAtPassStart() && Key(component) > Key(*current)) {
        // The search starts at next, so the new entry lands among those still to be called and the
        // index of the walk stays right.
        const auto later = std::find_if(members.begin() + std::ptrdiff_t(next), members.end(),
                                        [&](Component* member) { return member && Key(*member) > Key(component); });
        members.insert(later, &component);
    } else {
        newcomers.push_back(&component);
    }
}

void UpdateList::DropExpired()
{
    // Nulled, not erased, so that the places of a running pass do not shift; the next Run sweeps
    // them out.
    for (auto* list : {&members, &newcomers})
        for (Component*& member : *list)
            if (member && !member->Identity().IsAlive())
                member = nullptr;
}

void UpdateList::Run()
{
    ++passes;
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
        std::ranges::sort(members, {}, [](Component* c) { return Key(*c); });

    for (next = 0; next < members.size();) {
        // Moved on before the call, since Add may insert exactly at next.
        Component* component = members[next++];
        if (component && component->live && component->started) {
            current = component;
            Failures::Guard([&] { (component->*update)(); });
        }
    }
    current = nullptr;
}

} // namespace Reelmoor
