#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Reelmoor {

// How a pool tells an object that it was taken or returned.
enum class PoolItemNotificationType { None, Interface, SendMessage, BroadcastMessage };

class IClonePoolItem {
public:
    virtual ~IClonePoolItem() = default;
    virtual void OnCloneTaken() = 0;
    virtual void OnCloneReturned() = 0;
};

// The inactive copies of one template.
class ClonePool : public Referable {
public:
    // Makes the warm copy under `root` and the preloaded ones. False without a template.
    bool Init(SceneObject& root);

    // An active copy, cached or new. Position and rotation count from the parent; without one,
    // a cached copy stays under whatever it was returned from.
    SceneObject& TakeClone(Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    SceneObject& TakeClone(SceneObject* parent = nullptr) { return TakeClone({}, {}, parent); }

    template <class T>
    T* TakeClone(Vec3 position, Quat rotation, SceneObject* parent = nullptr)
    {
        return TakeClone(position, rotation, parent).Find<T>();
    }

    template <class T>
    T* TakeClone(SceneObject* parent = nullptr)
    {
        return TakeClone(parent).Find<T>();
    }

    // Deactivates the object and caches it, or destroys it when the cache is full.
    void ReturnClone(SceneObject* object);

    int Cached() const { return int(cache.size()); }
    void ClearCache();
    // The same, one object a frame.
    Routine CoClearCache();

    int ID = 0;
    bool IsValid = false;
    Template sourceTemplate;
    int Capacity = 0; // 0 is no limit
    int PreloadCount = 0;
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    // Builds one copy up front, so that its meshes are ready before the first is needed.
    bool WarmOnLoad = true;
    bool ParentOnCache = false;
    bool useCustomID = false;
    int customID = -1;

private:
    void Notify(SceneObject& object, std::string_view message, void (IClonePoolItem::*call)()) const;
    void DestroyTop();

    std::vector<Ref<SceneObject>> cache;
    Ref<SceneObject> parentTransform;
};

} // namespace Reelmoor
