/*
 * Keeps inactive copies of a template for reuse. Init sets the pool up and fills it through
 * ReturnClone; TakeClone hands out the copy returned last, or makes a new one when none is usable.
 * The cache holds references, not ownership, so an entry may turn out to be destroyed.
 */
#include "core/pools/ClonePool.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Reelmoor {

bool ClonePool::Init(SceneObject& root)
{
    IsValid = bool(sourceTemplate);
    if (!IsValid) {
        Log::Error("Creating pool with null prefab!");
        return false;
    }
    // Set before the preload, because ReturnClone may move copies under it.
    parentTransform = root;
    ID = useCustomID ? customID : sourceTemplate.Id();
    // This copy never enters the cache, so it isn't handed out or counted.
    if (WarmOnLoad)
        sourceTemplate.InstantiateInactive(&root).SetName(sourceTemplate.Name() + "_SceneSource");
    // The capacity applies here too: preloading 5 with a capacity of 3 caches 3 and destroys 2.
    // Each cached one also gets its OnCloneReturned notice before it was ever taken.
    for (int i = 0; i < PreloadCount; ++i)
        ReturnClone(&sourceTemplate.InstantiateInactive());
    return true;
}

SceneObject& ClonePool::TakeClone(Vec3 position, Quat rotation, SceneObject* parent)
{
    while (!cache.empty()) {
        SceneObject* object = cache.back();
        cache.pop_back();
        // Dead entries are dropped until a live one turns up or the cache runs out.
        if (!object || object->IsBeingDestroyed()) {
            Log::Warning("The pool with the {} prefab contains null entry. Don't destroy cached items manually!",
                         sourceTemplate.Name());
            continue;
        }
        // Placed and parented before it is activated, so it doesn't wake up in its old spot.
        object->SetLocalPosition(position);
        object->SetLocalRotation(rotation);
        if (parent)
            object->SetParent(parent);
        object->SetActive(true);
        Notify(*object, "OnCloneTaken", &IClonePoolItem::OnCloneTaken);
        return *object;
    }
    SceneObject& copy = sourceTemplate.Instantiate(position, rotation, parent);
    copy.SetActive(true);
    return copy;
}

void ClonePool::ReturnClone(SceneObject* object)
{
    if (!object) {
        Log::Warning("Attempt to destroy a null object");
    } else if (std::ranges::any_of(cache, [object](const SceneObject* cached) { return cached == object; })) {
        Log::Warning("{} was returned to its pool twice", object->Name());
    } else if (Capacity > 0 && Cached() >= Capacity) {
        object->Destroy();
    } else {
        cache.push_back(object);
        if (ParentOnCache)
            object->SetParent(parentTransform);
        // Sent before the object is deactivated, just as OnCloneTaken is sent after it is
        // activated.
        Notify(*object, "OnCloneReturned", &IClonePoolItem::OnCloneReturned);
        object->SetActive(false);
    }
}

void ClonePool::ClearCache()
{
    while (!cache.empty())
        DestroyTop();
}

Routine ClonePool::CoClearCache()
{
    // The pool may be destroyed while this waits.
    for (const Ref<ClonePool> pool = this; pool && !cache.empty();) {
        co_await EndOfFrame();
        // Copies may also be taken during the wait, and DestroyTop needs a cache that isn't empty.
        if (pool && !cache.empty())
            DestroyTop();
    }
}

void ClonePool::Notify(SceneObject& object, std::string_view message, void (IClonePoolItem::*call)()) const
{
    switch (NotificationType) {
    case PoolItemNotificationType::None: break;
    case PoolItemNotificationType::Interface:
        for (IClonePoolItem* item : object.FindAll<IClonePoolItem>())
            (item->*call)();
        break;
    case PoolItemNotificationType::SendMessage: object.SendMessage(message); break;
    case PoolItemNotificationType::BroadcastMessage: object.BroadcastMessage(message); break;
    }
}

void ClonePool::DestroyTop()
{
    if (SceneObject* object = cache.back())
        object->Destroy();
    cache.pop_back();
}

} // namespace Reelmoor
