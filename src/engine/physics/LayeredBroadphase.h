#pragma once

#include "engine/physics/Physics.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Reelmoor {

struct ColliderProxy;

// Bullet's broadphase, which also knows the colliders by layer and kind. A query whose mask rules out nearly
// everything then looks at the few colliders left instead of walking the trees of all of them, and meets those
// it hits in the order in which the walk would have met them, so that it finds the same things.
class LayeredBroadphase : public btDbvtBroadphase {
public:
    // After a collider was built anew, taken out of the world or put on another layer.
    void Invalidate() { isIndexed = false; }
    void Index(const std::vector<ColliderProxy*>& proxies);

    // Whether there are any solid colliders on the layers of `solids` or triggers on those of `triggers`.
    bool HoldsAny(LayerMask solids, LayerMask triggers) const
    {
        return (solids & solidLayers) != 0 || (triggers & triggerLayers) != 0;
    }

    // Runs `test`, in which ray and box tests look only at the solid colliders of `solids` and the triggers of
    // `triggers`, unless those are too many for that to be worth it. Either way they find the same.
    template <class Test>
    void Narrowed(LayerMask solids, LayerMask triggers, const Test& test)
    {
        Narrow(solids, triggers);
        test();
        narrowedTo.reset();
    }

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& ray, const btVector3& aabbMin,
                 const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;

private:
    struct Layers {
        LayerMask solids, triggers;
    };

    void Narrow(LayerMask solids, LayerMask triggers);
    template <class Visit>
    void ForEachNarrowedBucket(const Visit& visit) const;
    template <class Visit>
    void ForEachNarrowed(const Visit& visit) const;
    // As the walk of the trees meets them: the moving set first, and at each fork the second child first.
    bool WalkedEarlier(const btDbvtProxy& a, const btDbvtProxy& b) const;

    // Beyond this many, each looked at apart costs more than the walk of the trees that passes over most of them.
    static constexpr std::size_t MostNarrowed = 16;
    // By layer and kind, each bucket ending where the next begins. Compact, because a frame's first queries
    // find none of it in the cache.
    std::vector<btDbvtProxy*> indexed;
    std::array<std::uint32_t, 32 * 2 + 1> bucketStarts{};
    LayerMask solidLayers = 0, triggerLayers = 0;
    bool isIndexed = false;
    std::optional<Layers> narrowedTo; // within Narrowed, when the test looks at the colliders of these alone
    mutable std::vector<const btDbvtNode*> path;
};

} // namespace Reelmoor
