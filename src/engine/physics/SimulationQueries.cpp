/*
 * Answers questions of space for the physics world: what a moving shape or a ray would hit, and
 * which colliders a posed shape overlaps. Rays and overlaps first ask the index whether it holds
 * anything for the masks, then search a broadphase narrowed to them. An overlap takes two stages:
 * boxes gather candidates, then the caller's filter and a test of the shapes themselves decide. A
 * sweep is not narrowed, and its callback turns colliders away one by one.
 */
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Simulation.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Reelmoor {
namespace {

// Only the distance between the shapes' cores is sought. Asking how deep they overlap would make standing
// inside a big trigger expensive.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB)
{
    // Distance returns false when it finds no gap between the cores, which counts as overlap.
    // Otherwise the margins close the gap: with margins of 0.04 each, a gap of 0.05 overlaps and
    // one of 0.09 does not.
    btGjkEpaSolver2::sResults result;
    return !btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result) ||
           result.distance <= a.getMargin() + b.getMargin();
}

// Works in the mesh's own space: `pose` is the shape's pose relative to the mesh, so the triangles
// can stay where they are.
struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& shape, const btTransform& pose) : shape(shape), pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override
    {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // A new shape starts with Bullet's default margin, which would thicken the surface.
        triangle.setMargin(0);
        // The callback has no way to end the walk, so once something is found the remaining
        // triangles skip the costly test.
        found = found || ConvexOverlap(shape, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& shape;
    btTransform pose;
    bool found = false;
};

bool Overlap(const btConvexShape& shape, const btTransform& pose, const ColliderProxy& proxy)
{
    const btTransform& otherPose = proxy.object.getWorldTransform();
    if (proxy.shape->isConvex())
        return ConvexOverlap(shape, pose, static_cast<const btConvexShape&>(*proxy.shape), otherPose);
    // Without rotation, a mesh at x = 10 and a shape at x = 12 give a relative x of 2. The box
    // below must be taken from this pose too, because the mesh looks up its triangles in its own
    // space.
    TriangleOverlap triangles(shape, otherPose.inverseTimes(pose));
    btVector3 min, max;
    shape.getAabb(triangles.pose, min, max);
    static_cast<const btConcaveShape&>(*proxy.shape).processAllTriangles(&triangles, min, max);
    return triangles.found;
}

// May be null, so callers check before they use it.
const ColliderProxy* ProxyOf(const btBroadphaseProxy& handle)
{
    return ColliderProxy::Of(*static_cast<const btCollisionObject*>(handle.m_clientObject));
}

// Only gathers, so that no caller's code runs while the broadphase is being walked.
struct NearbyProxies : btBroadphaseAabbCallback {
    explicit NearbyProxies(std::vector<const ColliderProxy*>& found) : found(found) {}

    bool process(const btBroadphaseProxy* handle) override
    {
        if (const ColliderProxy* proxy = ProxyOf(*handle))
            found.push_back(proxy);
        return true;
    }

    std::vector<const ColliderProxy*>& found;
};

struct FirstObstacle : btCollisionWorld::ClosestConvexResultCallback {
    FirstObstacle(const Simulation& simulation, const btVector3& from, const btVector3& to, int layer)
        : ClosestConvexResultCallback(from, to), simulation(simulation), layer(layer)
    {
    }

    // Stands in for Bullet's own test of groups and masks, which is not consulted.
    bool needsCollision(btBroadphaseProxy* handle) const override
    {
        const ColliderProxy* proxy = ProxyOf(*handle);
        return proxy && proxy->Blocks() && simulation.LayersMeet(layer, proxy->layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorld) override
    {
        const btVector3 normal = normalInWorld
                                     ? hit.m_hitNormalLocal
                                     : hit.m_hitCollisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
        // A wall that it only slides along is not in the way.
        constexpr float grazing = -0.1f;
        // For motion along +x, a wall with normal (-1, 0, 0) gives -1 and counts, while a floor
        // with normal (0, 1, 0) gives 0 and is passed over. Returning the fraction unchanged keeps
        // the nearest hit so far and lets the sweep look on.
        if (normal.dot((m_convexToWorld - m_convexFromWorld).normalized()) > grazing)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(hit, normalInWorld);
    }

    const Simulation& simulation;
    int layer;
};

} // namespace

// Uses the box stored in the collider's handle, so the collider must be in the broadphase. Boxes
// that merely touch count as meeting.
bool Simulation::MeetsTrueBox(const ColliderProxy& proxy, const btConvexShape& shape, const btTransform& pose)
{
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    const btBroadphaseProxy& handle = *proxy.object.getBroadphaseHandle();
    return Intersect(btDbvtVolume::FromMM(handle.m_aabbMin, handle.m_aabbMax), btDbvtVolume::FromMM(min, max));
}

// The shape keeps its rotation throughout. The last value of the result is a fraction of `motion`:
// 0.25 of a motion 4 long is a hit after 1.
std::optional<Simulation::SweepHit> Simulation::Sweep(const btConvexShape& shape, const btTransform& from, Vec3 motion,
                                                      int layer) const
{
    const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(motion));
    FirstObstacle first(*this, from.getOrigin(), to.getOrigin(), layer);
    world.convexSweepTest(&shape, from, to, first);
    if (!first.hasHit())
        return std::nullopt;
    return SweepHit{first.m_hitCollisionObject, FromBullet(first.m_hitPointWorld), FromBullet(first.m_hitNormalWorld),
                    first.m_closestHitFraction};
}

void Simulation::CastRay(btCollisionWorld::ClosestRayResultCallback& ray, LayerMask mask, Triggers triggers)
{
    RefreshStale();
    const LayerMask triggerMask = triggers == Triggers::Include ? mask : 0;
    // If nothing can match, `ray` is left as the caller made it.
    if (Indexed().HoldsAny(mask, triggerMask))
        broadphase.Narrowed(mask, triggerMask, [&] { world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray); });
}

void Simulation::ForEachOverlap(const btConvexShape& shape, const btTransform& pose, LayerMask solids,
                                LayerMask triggers, const std::function<bool(const ColliderProxy&)>& filter,
                                const std::function<bool(const ColliderProxy&)>& visit)
{
    if (!Indexed().HoldsAny(solids, triggers))
        return;
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    // Taken for the call, so that a visit may ask again.
    std::vector<const ColliderProxy*> found = std::exchange(nearbyScratch, {});
    found.clear();
    NearbyProxies nearby(found);
    broadphase.Narrowed(solids, triggers, [&] { broadphase.aabbTest(min, max, nearby); });
    // The cheap order: `filter` spares the shape test, and `visit` sees only real overlaps and
    // ends the search by returning false. The pointers were gathered beforehand, so a visit must
    // not destroy a collider still to come.
    for (const ColliderProxy* proxy : found)
        if (filter(*proxy) && Overlap(shape, pose, *proxy) && !visit(*proxy))
            break;
    // Handed back for its capacity, which spares the next call an allocation.
    nearbyScratch = std::move(found);
}

} // namespace Reelmoor
