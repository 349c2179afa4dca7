#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Reelmoor {

// The components that take one kind of update, by execution order, then age.
class UpdateList {
public:
    UpdateList(unsigned kind, void (Component::*update)()) : kind(kind), update(update) {}

    // Joins at the next pass; but one that was live when the running pass began, and so would have been
    // in it had it not left, is called in it still if its turn has not passed.
    void Add(Component& component);
    void Run();
    // Lets go of the members whose Refs have expired, before their memory is freed.
    void DropExpired();

    // Counts the passes of every list.
    static std::uint64_t Passes() { return passes; }

private:
    static std::pair<int, std::uint64_t> Key(const Component& component)
    {
        return {component.ExecutionOrder(), component.birthOrder};
    }

    static inline std::uint64_t passes = 0;

    unsigned kind;
    void (Component::*update)();
    // Plain pointers, so that a pass reads no Ref's generation: a member that is gone is not live, and is
    // dropped before it is freed.
    std::vector<Component*> members, newcomers;
    // Where the running pass stands: the one being called, and the place of the next.
    const Component* current = nullptr;
    std::size_t next = 0;
};

} // namespace Reelmoor
