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

// An empty child that marks a place.
inline SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 localPosition)
{
    SceneObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(localPosition);
    return point;
}

// Makes it a child that sits exactly on `holder`, as a rod does in a hand.
inline void SeatOn(SceneObject& object, SceneObject& holder)
{
    object.SetParent(&holder);
    object.SetLocalPosition({});
    object.SetLocalRotation({});
}

// The first component of that class, in the subtree, on an object of that name.
template <class T>
T* FindNamed(SceneObject& parent, std::string_view name)
{
    for (T* component : parent.FindAllInChildren<T>())
        if (component->Object().Name() == name)
            return component;
    return nullptr;
}

// The subtree without `parent` itself; nothing for null.
inline std::vector<Ref<SceneObject>> Descendants(SceneObject* parent)
{
    if (!parent)
        return {};
    const auto subtree = parent->Subtree();
    return {subtree.begin() + 1, subtree.end()};
}

} // namespace Reelmoor::TransformExtensions
