#include "engine/physics/Physics.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Reelmoor::physics {
namespace {

struct QueryFilter {
    bool operator()(const ColliderProxy& proxy) const
    {
        return (mask & MaskOf(proxy.layer)) != 0 && (triggers == Triggers::Include || !proxy.isTrigger);
    }

    LayerMask mask;
    Triggers triggers;
};

// The nearest hit, as Bullet finds it, and whether another collider is hit just as near. Once there is a hit, the
// next collider is tested against a bound just beyond it: a nearer hit is taken as it would have been, and one
// exactly as near, which Bullet would have passed over unseen, is turned down and noted.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(Vec3 from, Vec3 to, QueryFilter filter)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), filter(filter)
    {
    }

    bool needsCollision(btBroadphaseProxy* handle) const override
    {
        const ColliderProxy* proxy = ColliderProxy::Of(*static_cast<btCollisionObject*>(handle->m_clientObject));
        return proxy && filter(*proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorld) override
    {
        if (hasHit() && hit.m_hitFraction == nearest) {
            isTied = true;
            return m_closestHitFraction;
        }
        isTied = false;
        nearest = ClosestRayResultCallback::addSingleResult(hit, normalInWorld);
        m_closestHitFraction = std::nextafter(nearest, btScalar(2));
        // The rest of this collider is still tested against the hit itself, as before.
        return nearest;
    }

    QueryFilter filter;
    btScalar nearest = 1;
    bool isTied = false;
};

Simulation& Refreshed()
{
    Simulation& simulation = Runtime::Get<Simulation>();
    simulation.RefreshStale();
    return simulation;
}

bool Check(const btConvexShape& shape, Vec3 center, Vec3 size, QueryFilter filter)
{
    Simulation& simulation = Refreshed();
    const CheckQuery check{shape.getShapeType(), center, size, filter.mask, filter.triggers};
    const std::uint64_t changes = simulation.ChangesOn(filter.mask);
    if (const bool* found = simulation.Checks().Find(check, changes))
        return *found;

    const btTransform pose = ToBullet(center, Quat());
    const LayerMask triggers = filter.triggers == Triggers::Include ? filter.mask : 0;
    const ColliderProxy* met = nullptr;
    simulation.ForEachOverlap(shape, pose, filter.mask, triggers, filter, [&](const ColliderProxy& proxy) {
        met = &proxy;
        return false; // one is enough
    });
    if (!met || Simulation::MeetsTrueBox(*met, shape, pose))
        simulation.Checks().Keep(check, changes, met != nullptr);
    return met != nullptr;
}

} // namespace

Vec3 Gravity()
{
    return Runtime::Get<Simulation>().gravity;
}

void SetGravity(Vec3 gravity)
{
    Runtime::Get<Simulation>().gravity = gravity;
}

void SetCollidingLayers(int layer, LayerMask others)
{
    Runtime::Get<Simulation>().SetCollidingLayers(layer, others);
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask, Triggers triggers)
{
    const Vec3 end = origin + Normalized(direction) * length;
    if (end == origin)
        return std::nullopt;
    Simulation& simulation = Refreshed();
    const RayQuery query{origin, direction, length, mask, triggers};
    const std::uint64_t changes = simulation.ChangesOn(mask);
    if (const std::optional<RayHit>* kept = simulation.Rays().Find(query, changes))
        return *kept;

    NearestHit ray(origin, end, {mask, triggers});
    simulation.CastRay(ray, mask, triggers);
    std::optional<RayHit> hit;
    if (ray.hasHit())
        hit = RayHit{&ColliderProxy::Of(*ray.m_collisionObject)->collider.Object(), FromBullet(ray.m_hitPointWorld),
                     Normalized(FromBullet(ray.m_hitNormalWorld)), ray.nearest * length};
    // Which of two equally near hits counts depends on the order of the broadphase's walk, which its upkeep changes.
    if (!ray.isTied)
        simulation.Rays().Keep(query, changes, hit);
    return hit;
}

bool CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers)
{
    return Check(btSphereShape(radius), center, Vec3(radius), {mask, triggers});
}

bool CheckBox(Vec3 center, Vec3 halfExtents, LayerMask mask, Triggers triggers)
{
    return Check(btBoxShape(ToBullet(halfExtents)), center, halfExtents, {mask, triggers});
}

} // namespace Reelmoor::physics
