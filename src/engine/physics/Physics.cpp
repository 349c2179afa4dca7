#include "engine/physics/Physics.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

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

    QueryFilter filter;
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
    const CheckMemo::Check check{shape.getShapeType(), center, size, filter.mask, filter.triggers};
    const std::uint64_t changes = simulation.ChangesOn(filter.mask);
    if (const std::optional<bool> found = simulation.Checks().Find(check, changes))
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
    NearestHit ray(origin, end, {mask, triggers});
    Runtime::Get<Simulation>().CastRay(ray, mask, triggers);
    if (!ray.hasHit())
        return std::nullopt;
    return RayHit{&ColliderProxy::Of(*ray.m_collisionObject)->collider.Object(), FromBullet(ray.m_hitPointWorld),
                  Normalized(FromBullet(ray.m_hitNormalWorld)), ray.m_closestHitFraction * length};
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
