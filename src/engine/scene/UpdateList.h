#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Reelmoor {

// The components that take one kind of update, by execution order, then age.
class UpdateList {
public:
    UpdateList(unsigned kind, void (Component::*update)()) : kind(kind), update(update) {}

    void Add(Component& component);
    void Run();

private:
    unsigned kind;
    void (Component::*update)();
    std::vector<Ref<Component>> members, newcomers;
};

} // namespace Reelmoor
