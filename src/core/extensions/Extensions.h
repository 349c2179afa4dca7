#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

// Shortcuts for scene objects and components.
namespace Reelmoor::Extensions {

inline void SetLayer(SceneObject& parent, int layer, bool includeChildren = true)
{
    includeChildren ? parent.SetLayerDeep(layer) : parent.SetLayer(layer);
}

// Colliders too.
inline void SetEnable(Component& component, bool enable)
{
    component.SetEnabled(enable);
}

// Each runs the action once, from a routine of `mono`, which owns it. A host that is disabled or inactive
// starts nothing and gives an empty handle.
RoutineHandle DelayAction(Component& mono, std::function<void()> action); // the next frame
RoutineHandle DelayAction(Component& mono, int frames, std::function<void()> action);
RoutineHandle DelayAction(Component& mono, float time, std::function<void()> action);
RoutineHandle DelayAction(Component& mono, Wait wait, std::function<void()> action);
// Waits while the condition holds.
RoutineHandle DelayAction(Component& mono, std::function<bool()> condition, std::function<void()> action);
// Stops `oldAction` and puts the new delay in its place.
void DelayAction(Component& mono, RoutineHandle& oldAction, float time, std::function<void()> action);

inline void StopAction(Component& /*mono*/, RoutineHandle action)
{
    action.Stop();
}

// On the object, else on an active parent, else on any child.
template <class T>
T* FindComponent(const SceneObject& object)
{
    T* match = object.Find<T>();
    for (const SceneObject* parent = object.Parent(); parent && !match; parent = parent->Parent())
        if (parent->IsActiveInHierarchy())
            match = parent->Find<T>();
    return match ? match : object.FindInChildren<T>();
}

// The same, with inactive parents too.
template <class T>
T* FindInterface(const SceneObject& object)
{
    T* match = object.FindInParents<T>();
    return match ? match : object.FindInChildren<T>();
}

template <class T>
T* FindComponent(const Component& component)
{
    return FindComponent<T>(component.Object());
}

template <class T>
T* FindInterface(const Component& component)
{
    return FindInterface<T>(component.Object());
}

// True for nothing and for something that was destroyed.
inline bool IsEngineRefNull(Owner object)
{
    return !object;
}

} // namespace Reelmoor::Extensions
