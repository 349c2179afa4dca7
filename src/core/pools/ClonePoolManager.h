#pragma once

#include "core/pools/ClonePool.h"

#include <map>

namespace Reelmoor {

// The scene's pools, by template or by a custom id. Asking for a pool that does not exist makes it,
// whatever `createIfNotExists` says; asking to create one that exists returns it unchanged.
class ClonePoolManager : public Component {
public:
    static Ref<ClonePoolManager> Instance() { return instance; }

    // The pool of the template that the component's object came from; nothing is preloaded.
    static ClonePool* GetPool(const Component* component, bool createIfNotExists);
    // Five are preloaded.
    static ClonePool* GetPool(const Template& source, bool createIfNotExists);
    static ClonePool* GetPool(const Template& source, int preloadCount, bool createIfNotExists);
    static ClonePool* GetPool(int id, const Template& source, bool createIfNotExists);

    static ClonePool* CreatePool(const Template& source, bool warmOnLoad, int preloadCount, int capacity);
    static ClonePool* CreatePool(int id, const Template& source, bool warmOnLoad, int preloadCount, int capacity);
    static ClonePool* CreatePool(const Component* component, bool warmOnLoad, int preloadCount, int capacity);
    static void CreatPoolIfNotExisted(const Template& source, bool warmOnLoad, int preloadCount, int capacity);

    static void DestroyPool(ClonePool& pool);
    // Empties one cache after another, an object a frame. The pools stay.
    Routine CoDestroyPoolSlowly();

    const std::map<int, ClonePool>& Pools() const { return pools; }
    // Before anything that may spawn when it wakes.
    int ExecutionOrder() const override { return -4996; }

    // Taken over when the manager wakes.
    std::vector<ClonePool> predefinedPools;

protected:
    void Awake() override;

private:
    static inline Ref<ClonePoolManager> instance;

    std::map<int, ClonePool> pools;
};

} // namespace Reelmoor
