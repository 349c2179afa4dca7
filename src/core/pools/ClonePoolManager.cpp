/*
 * Keeps one pool for each id and makes it on first request. The overloads of GetPool and
 * CreatePool come down to the CreatePool that takes an id, which reaches the map through the
 * shared instance. Awake sets that instance, so it has to run before any of them.
 */
#include "core/pools/ClonePoolManager.h"

#include "engine/base/Log.h"

namespace Reelmoor {

ClonePool* ClonePoolManager::GetPool(const Component* component, bool createIfNotExists)
{
    return GetPool(component ? component->Object().SourceTemplate() : Template(), 0, createIfNotExists);
}

ClonePool* ClonePoolManager::GetPool(const Template& source, bool createIfNotExists)
{
    constexpr int usualPreload = 5;
    return GetPool(source, usualPreload, createIfNotExists);
}

ClonePool* ClonePoolManager::GetPool(const Template& source, int preloadCount, bool)
{
    if (source)
        return CreatePool(source, true, preloadCount, 0);
    Log::Error("Trying to get pool for null object");
    return nullptr;
}

ClonePool* ClonePoolManager::GetPool(int id, const Template& source, bool)
{
    // A known id is found first, so the source matters only when a pool has to be made.
    const auto existing = instance->pools.find(id);
    return existing != instance->pools.end() ? &existing->second : CreatePool(id, source, true, 0, 0);
}

ClonePool* ClonePoolManager::CreatePool(const Template& source, bool warmOnLoad, int preloadCount, int capacity)
{
    return CreatePool(source.Id(), source, warmOnLoad, preloadCount, capacity);
}

ClonePool* ClonePoolManager::CreatePool(int id, const Template& source, bool warmOnLoad, int preloadCount, int capacity)
{
    if (!source) {
        Log::Error("Creating pool with null object");
        return nullptr;
    }
    const auto [entry, isNew] = instance->pools.try_emplace(id);
    ClonePool& pool = entry->second;
    // Settings count only for the first request: a pool made with a preload of 0 stays that way
    // when a later call asks for 5.
    if (isNew) {
        pool.sourceTemplate = source;
        pool.WarmOnLoad = warmOnLoad;
        pool.PreloadCount = preloadCount;
        pool.Capacity = capacity;
        // Init takes its ID from these fields, so they are set first. Either way the ID equals the
        // map's key, which DestroyPool relies on.
        pool.useCustomID = id != source.Id();
        if (pool.useCustomID)
            pool.customID = id;
        pool.Init(instance->Object());
    }
    return &pool;
}

ClonePool* ClonePoolManager::CreatePool(const Component* component, bool warmOnLoad, int preloadCount, int capacity)
{
    return component ? CreatePool(component->Object().SourceTemplate(), warmOnLoad, preloadCount, capacity) : nullptr;
}

void ClonePoolManager::CreatPoolIfNotExisted(const Template& source, bool, int preloadCount, int capacity)
{
    if (source)
        CreatePool(source, true, preloadCount, capacity);
}

void ClonePoolManager::DestroyPool(ClonePool& pool)
{
    pool.ClearCache();
    // The key is copied because pool.ID is part of the element being erased. The caller's
    // reference is dangling afterwards.
    instance->pools.erase(int{pool.ID});
}

Routine ClonePoolManager::CoDestroyPoolSlowly()
{
    // Pools may come and go during the waits, which could break an iterator into the map;
    // references can be tested instead. The pools are emptied in turn but stay in the map.
    std::vector<Ref<ClonePool>> waiting;
    for (auto& [id, pool] : pools)
        waiting.push_back(pool);
    for (const Ref<ClonePool>& pool : waiting)
        if (pool)
            co_await pool->CoClearCache();
}

void ClonePoolManager::Awake()
{
    if (instance) {
        Log::Error("You cannot have more than one instance of ClonePoolManager in the scene!");
        return;
    }
    instance = this;
    // Init comes first because it sets the ID used as key; the map then gets a copy of the filled
    // pool. With a repeated ID the first pool stays.
    for (ClonePool& pool : std::exchange(predefinedPools, {}))
        if (pool.Init(Object()) && !pools.try_emplace(pool.ID, pool).second)
            Log::Error("ClonePoolManager has a several pools with the same ID. "
                       "Please make sure that all your pools have unique IDs");
}

} // namespace Reelmoor
