/*
 * Answers ray and box queries from a short list of proxies where few layers are asked for, and
 * from Bullet's tree otherwise. Index sorts the proxies into one bucket for each layer and kind,
 * and Narrow picks buckets by mask, so Index has to come first. The queries then test the picked
 * boxes directly, and rays hand them on in the order that the tree walk would have.
 */
#include "engine/physics/LayeredBroadphase.h"

#include "engine/physics/ColliderProxy.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <bit>
#include <span>

namespace Reelmoor {
namespace {

std::size_t BucketOf(int layer, bool isTrigger)
{
    return std::size_t(layer) * 2 + (isTrigger ? 1 : 0);
}

btDbvtProxy* HandleOf(ColliderProxy& proxy)
{
    return static_cast<btDbvtProxy*>(proxy.object.getBroadphaseHandle());
}

} // namespace

// A counting sort, done just once while isIndexed holds. Proxies without a broadphase handle are
// left out of both passes, which must agree on this for the places to fit.
void LayeredBroadphase::Index(const std::vector<ColliderProxy*>& proxies)
{
    if (std::exchange(isIndexed, true))
        return;
    bucketStarts.fill(0);
    solidLayers = triggerLayers = 0;
    for (ColliderProxy* proxy : proxies)
        if (HandleOf(*proxy)) {
            // Counted one place further on, so that the sums below turn counts into starts: 2, 0
            // and 3 proxies in the first three buckets give starts of 0, 2, 2 and 5. A bucket ends
            // where the next one starts.
            ++bucketStarts[BucketOf(proxy->layer, proxy->isTrigger) + 1];
            (proxy->isTrigger ? triggerLayers : solidLayers) |= MaskOf(proxy->layer);
        }
    for (std::size_t bucket = 1; bucket < bucketStarts.size(); ++bucket)
        bucketStarts[bucket] += bucketStarts[bucket - 1];
    indexed.resize(bucketStarts.back());
    // Filling moves these places forward, so it works on a copy and leaves the starts intact.
    decltype(bucketStarts) next = bucketStarts;
    for (ColliderProxy* proxy : proxies)
        if (btDbvtProxy* handle = HandleOf(*proxy))
            indexed[next[BucketOf(proxy->layer, proxy->isTrigger)]++] = handle;
}

void LayeredBroadphase::Narrow(LayerMask solids, LayerMask triggers)
{
    // Layers that hold nothing are masked out, so no empty buckets are visited.
    narrowedTo = Layers{solids & solidLayers, triggers & triggerLayers};
    std::size_t count = 0;
    ForEachNarrowedBucket([&](std::size_t begin, std::size_t end) { count += end - begin; });
    // Past this limit the whole tree is walked, without regard to layers. The limit also bounds
    // the array in rayTest.
    if (count > MostNarrowed)
        narrowedTo.reset();
}

template <class Visit>
void LayeredBroadphase::ForEachNarrowedBucket(const Visit& visit) const
{
    for (const bool areTriggers : {false, true})
        for (LayerMask layers = areTriggers ? narrowedTo->triggers : narrowedTo->solids; layers != 0;
             layers &= layers - 1) {
            // The lowest set bit is the layer, and the loop then clears it: a mask of 1010 in
            // binary visits layers 1 and 3, which are buckets 2 and 6 for solids and 3 and 7 for
            // triggers.
            const std::size_t bucket = BucketOf(std::countr_zero(layers), areTriggers);
            visit(std::size_t(bucketStarts[bucket]), std::size_t(bucketStarts[bucket + 1]));
        }
}

template <class Visit>
void LayeredBroadphase::ForEachNarrowed(const Visit& visit) const
{
    ForEachNarrowedBucket([&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index)
            visit(indexed[index]);
    });
}

// The walk tests every node on the way to a leaf the same way, and a node's box holds its children's, so a
// leaf it reaches is one whose own box passes.
void LayeredBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& ray,
                                const btVector3& aabbMin, const btVector3& aabbMax)
{
    if (!narrowedTo)
        return btDbvtBroadphase::rayTest(from, to, ray, aabbMin, aabbMax);
    std::array<btDbvtProxy*, MostNarrowed> crossed;
    std::size_t count = 0;
    ForEachNarrowed([&](btDbvtProxy* proxy) {
        const btDbvtVolume& volume = proxy->leaf->volume;
        // The box grows by the extents of the shape being cast, so the cast can be tested as a
        // line. A box from 2 to 3 and a shape reaching 0.5 each way give 1.5 to 3.5.
        const btVector3 bounds[2] = {volume.Mins() - aabbMax, volume.Maxs() - aabbMin};
        btScalar nearest = 1;
        if (btRayAabb2(from, ray.m_rayDirectionInverse, ray.m_signs, bounds, nearest, 0, ray.m_lambda_max))
            crossed[count++] = proxy;
    });
    // Of two hits equally near, the one met first counts.
    const std::span met(crossed.data(), count);
    // Bucket order is not the tree's order, and without the sort an equally near hit could be
    // decided differently than by the walk.
    if (count > 1)
        std::ranges::sort(met, [this](const btDbvtProxy* a, const btDbvtProxy* b) { return WalkedEarlier(*a, *b); });
    for (btDbvtProxy* proxy : met)
        ray.process(proxy);
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback)
{
    if (!narrowedTo)
        return btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    ForEachNarrowed([&](btDbvtProxy* proxy) {
        if (Intersect(proxy->leaf->volume, bounds))
            callback.process(proxy);
    });
}

// Finds the lowest node above both leaves. The walk takes the second child off its stack first, so
// a comes earlier if its branch is childs[1].
bool LayeredBroadphase::WalkedEarlier(const btDbvtProxy& a, const btDbvtProxy& b) const
{
    path.clear();
    for (const btDbvtNode* node = a.leaf; node; node = node->parent)
        path.push_back(node);
    // Starts at the parent, an inner node, so a fork is never the first entry of path, and
    // fork[-1] is the child on a's side.
    for (const btDbvtNode* node = b.leaf->parent; node; node = node->parent)
        if (const auto fork = std::ranges::find(path, node); fork != path.end())
            return fork[-1] == node->childs[1];
    // No common node means two separate trees. Bullet walks the first set before the second, so a
    // comes earlier if its root is that of the first.
    return path.back() == m_sets[0].m_root;
}

} // namespace Reelmoor
