#include "engine/physics/LayeredBroadphase.h"

#include "engine/physics/ColliderProxy.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <bit>

namespace Reelmoor {
namespace {

// Beyond this many, each looked at apart costs more than the walk of the trees that passes over most of them.
constexpr std::size_t MostNarrowed = 16;

std::size_t BucketOf(int layer, bool isTrigger)
{
    return std::size_t(layer) * 2 + (isTrigger ? 1 : 0);
}

btDbvtProxy* HandleOf(ColliderProxy& proxy)
{
    return static_cast<btDbvtProxy*>(proxy.object.getBroadphaseHandle());
}

} // namespace

void LayeredBroadphase::Index(const std::vector<ColliderProxy*>& proxies)
{
    if (std::exchange(isIndexed, true))
        return;
    bucketStarts.fill(0);
    solidLayers = triggerLayers = 0;
    for (ColliderProxy* proxy : proxies)
        if (HandleOf(*proxy)) {
            ++bucketStarts[BucketOf(proxy->layer, proxy->isTrigger) + 1];
            (proxy->isTrigger ? triggerLayers : solidLayers) |= MaskOf(proxy->layer);
        }
    for (std::size_t bucket = 1; bucket < bucketStarts.size(); ++bucket)
        bucketStarts[bucket] += bucketStarts[bucket - 1];
    indexed.resize(bucketStarts.back());
    decltype(bucketStarts) next = bucketStarts;
    for (ColliderProxy* proxy : proxies)
        if (btDbvtProxy* handle = HandleOf(*proxy))
            indexed[next[BucketOf(proxy->layer, proxy->isTrigger)]++] = handle;
}

bool LayeredBroadphase::Narrow(LayerMask solids, LayerMask triggers)
{
    narrowed.clear();
    const auto take = [&](LayerMask layers, bool areTriggers) {
        for (; layers != 0; layers &= layers - 1) {
            const std::size_t bucket = BucketOf(std::countr_zero(layers), areTriggers);
            narrowed.insert(narrowed.end(), indexed.begin() + std::ptrdiff_t(bucketStarts[bucket]),
                            indexed.begin() + std::ptrdiff_t(bucketStarts[bucket + 1]));
        }
    };
    take(solids & solidLayers, false);
    take(triggers & triggerLayers, true);
    return narrowed.size() <= MostNarrowed;
}

// The walk tests every node on the way to a leaf the same way, and a node's box holds its children's, so a
// leaf it reaches is one whose own box passes.
void LayeredBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& ray,
                                const btVector3& aabbMin, const btVector3& aabbMax)
{
    if (!isNarrowed)
        return btDbvtBroadphase::rayTest(from, to, ray, aabbMin, aabbMax);
    crossed.clear();
    for (btDbvtProxy* proxy : narrowed) {
        const btDbvtVolume& volume = proxy->leaf->volume;
        const btVector3 bounds[2] = {volume.Mins() - aabbMax, volume.Maxs() - aabbMin};
        btScalar nearest = 1;
        if (btRayAabb2(from, ray.m_rayDirectionInverse, ray.m_signs, bounds, nearest, 0, ray.m_lambda_max))
            crossed.push_back(proxy);
    }
    // Of two hits equally near, the one met first counts.
    if (crossed.size() > 1)
        std::ranges::sort(crossed,
                          [this](const btDbvtProxy* a, const btDbvtProxy* b) { return WalkedEarlier(*a, *b); });
    for (btDbvtProxy* proxy : crossed)
        ray.process(proxy);
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback)
{
    if (!isNarrowed)
        return btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (btDbvtProxy* proxy : narrowed)
        if (Intersect(proxy->leaf->volume, bounds))
            callback.process(proxy);
}

bool LayeredBroadphase::WalkedEarlier(const btDbvtProxy& a, const btDbvtProxy& b) const
{
    path.clear();
    for (const btDbvtNode* node = a.leaf; node; node = node->parent)
        path.push_back(node);
    for (const btDbvtNode* node = b.leaf->parent; node; node = node->parent)
        if (const auto fork = std::ranges::find(path, node); fork != path.end())
            return fork[-1] == node->childs[1];
    return path.back() == m_sets[0].m_root;
}

} // namespace Reelmoor
