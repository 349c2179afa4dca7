#pragma once

#include "engine/physics/Physics.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <array>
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
        isNarrowed = Narrow(solids, triggers);
        test();
        isNarrowed = false;
    }

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& ray, const btVector3& aabbMin,
                 const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;

private:
    bool Narrow(LayerMask solids, LayerMask triggers);
    // As the walk of the trees meets them: the moving set first, and at each fork the second child first.
    bool WalkedEarlier(const btDbvtProxy& a, const btDbvtProxy& b) const;

    static constexpr std::size_t Kinds = 2; // solid, trigger
    // By layer and kind, each bucket ending where the next begins.
    std::vector<btDbvtProxy*> indexed;
    std::array<std::size_t, 32 * Kinds + 1> bucketStarts{};
    LayerMask solidLayers = 0, triggerLayers = 0;
    bool isIndexed = false;

    std::vector<btDbvtProxy*> narrowed, crossed;
    bool isNarrowed = false;
    mutable std::vector<const btDbvtNode*> path;
};

} // namespace Reelmoor
