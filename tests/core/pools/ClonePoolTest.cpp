/*
 * Follows clones through a pool: taken, returned to the cache, taken again and destroyed. The
 * fixture spawns a manager before a test makes pools from the Buoy template through the manager's
 * static calls. Item writes its notifications into a story, so their order and kind can be read
 * back.
 */
#include "core/pools/ClonePoolManager.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

struct Item : Component, IClonePoolItem {
    void OnCloneTaken() override { story += "taken "; }
    void OnCloneReturned() override { story += "returned "; }
    void OnMessage(std::string_view message) override { story += message; }

    std::string story;
};

class ClonePoolTest : public EngineTest {
protected:
    ClonePoolManager& manager = Spawn<ClonePoolManager>();
    Template buoy{"Buoy", [](SceneObject& object) { object.Add<Item>(); }};
};

TEST_F(ClonePoolTest, AReturnedObjectComesBackActiveAndNotified)
{
    ClonePool& pool = *ClonePoolManager::GetPool(buoy, 0, true);
    pool.NotificationType = PoolItemNotificationType::Interface;
    EXPECT_FALSE(manager.Object().FindChild("Buoy_SceneSource")->IsActive());

    Item* item = pool.TakeClone<Item>();
    EXPECT_EQ(ClonePoolManager::GetPool(item, true), &pool);
    pool.ReturnClone(&item->Object());
    EXPECT_FALSE(item->IsActiveAndEnabled());
    pool.NotificationType = PoolItemNotificationType::SendMessage;
    EXPECT_EQ(pool.TakeClone<Item>({1, 2, 3}, {}), item);
    EXPECT_TRUE(item->IsActiveAndEnabled());
    EXPECT_THAT(item->Object().Position(), IsNear({1, 2, 3}));
    // The first take left no "taken ", as the clone was new then. The return came through the
    // interface, and the second take arrived as a message that carries the method's name.
    EXPECT_EQ(item->story, "returned OnCloneTaken");
}

TEST_F(ClonePoolTest, ASecondReturnIsIgnoredAndAFullCacheDestroys)
{
    ClonePool& pool = *ClonePoolManager::CreatePool(buoy, false, 0, 2);
    const Ref<SceneObject> a = pool.TakeClone(), b = pool.TakeClone(), c = pool.TakeClone();
    // The second returns of a and b are logged and ignored. c then finds two clones cached, which
    // is the limit, and is destroyed.
    for (SceneObject* object : {a, a, b, b, c})
        pool.ReturnClone(object);
    RunFrames();
    EXPECT_EQ(Logged("twice"), 2);
    EXPECT_EQ(pool.Cached(), 2);
    EXPECT_TRUE(a && b && !c);

    // Kills a cached clone behind the pool's back. The next take meets the dead entry first, logs
    // it and goes on to a.
    b->DestroyNow();
    EXPECT_EQ(&pool.TakeClone(), a.Get());
    EXPECT_EQ(Logged("The pool with the Buoy prefab contains null entry"), 1);
}

TEST_F(ClonePoolTest, SlowDestructionTakesOneObjectAFrame)
{
    ClonePool& pool = *ClonePoolManager::GetPool(buoy, true);
    manager.StartRoutine(manager.CoDestroyPoolSlowly());
    RunFrames(2);
    EXPECT_EQ(pool.Cached(), 3);
    // Removes the pool while the slow routine is still working through it, with three clones left
    // in the cache.
    ClonePoolManager::DestroyPool(pool);
    RunFrames(2);
    EXPECT_TRUE(manager.Pools().empty());
}

TEST_F(ClonePoolTest, OfTwoPredefinedPoolsWithOneIdTheFirstStays)
{
    // Makes way for the manager that the template adds, since the static GetPool has to reach that
    // one.
    manager.Object().DestroyNow();
    Template("Pools", [&](SceneObject& object) {
        auto& pools = object.Add<ClonePoolManager>().predefinedPools;
        for (const int capacity : {1, 2}) {
            pools.emplace_back().sourceTemplate = buoy;
            pools.back().Capacity = capacity;
        }
    }).Instantiate();
    EXPECT_EQ(ClonePoolManager::GetPool(buoy, true)->Capacity, 1);
    EXPECT_EQ(Logged("several pools with the same ID"), 1);
}

} // namespace
} // namespace Reelmoor
