#pragma once

#include "engine/scene/SceneObject.h"

namespace Reelmoor::TransformExtensions {

// The first object of that exact name in the subtree, parents before children, starting with `parent` itself.
inline SceneObject* FindDeep(SceneObject& parent, std::string_view name)
{
    if (parent.Name() == name)
        return &parent;
    for (SceneObject* child : parent.Children())
        if (SceneObject* match = FindDeep(*child, name))
            return match;
    return nullptr;
}

} // namespace Reelmoor::TransformExtensions
