/*
 * Gives each enabled collider a Bullet collision object and keeps it in step with the scene.
 * Enabling creates the ColliderProxy, which adds itself to the Simulation, and disabling destroys
 * it. Refresh does nothing for an object that has not moved, shifts one that has, and builds the
 * shape anew if the scale changed or the proxy is stale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <btBulletCollisionCommon.h>

namespace Reelmoor {
namespace {

// Things are tweened down to nothing, and Bullet divides by their size.
Vec3 ShapeScale(const Mat4& matrix)
{
    constexpr float smallest = 1e-3f;
    // The columns' lengths are the scales along the axes, so a mirrored object gets positive ones.
    return glm::max(Vec3(length(Vec3(matrix[0])), length(Vec3(matrix[1])), length(Vec3(matrix[2]))), smallest);
}

btTransform ShapePose(const Collider& collider)
{
    const SceneObject& object = collider.Object();
    // A Bullet pose carries no scale, so the centre goes through the full matrix while the shape
    // is scaled separately.
    return ToBullet(TransformPoint(object.WorldMatrix(), collider.center), object.Rotation());
}

Rigidbody* BodyAbove(SceneObject& start)
{
    // A disabled body does not end the search; one farther up may still take the collider.
    for (SceneObject* object = &start; object; object = object->Parent())
        if (Rigidbody* body = object->Find<Rigidbody>(); body && body->IsEnabled())
            return body;
    return nullptr;
}

} // namespace

ColliderProxy::ColliderProxy(Collider& collider) : collider(collider), simulation(Runtime::Get<Simulation>())
{
    object.setUserPointer(this);
    object.setActivationState(ISLAND_SLEEPING);
    simulation.Add(*this);
}

ColliderProxy::~ColliderProxy()
{
    simulation.Remove(*this);
}

void ColliderProxy::Refresh()
{
    SceneObject& owner = collider.Object();
    const std::uint32_t version = owner.WorldVersion();
    // The first Refresh gets past this whatever the version, because a proxy starts out stale.
    if (std::exchange(placedVersion, version) == version && !isStale)
        return;
    simulation.Trace(*this);
    // Notes the layer as last built, which the collider may be about to leave. The rebuild below
    // notes the new one as well.
    simulation.NoteChangeOn(layer);
    object.setWorldTransform(ShapePose(collider));

    constexpr float rounding = 1e-4f;
    const Vec3 newScale = ShapeScale(owner.WorldMatrix());
    // Compares with the scale of the last build and not of the last call, so slow growth adds up:
    // at 0.00004 a time, the third step reaches 0.00012 and rebuilds.
    if (!isStale && distance(newScale, scale) < rounding) {
        simulation.World().updateSingleAabb(&object);
        return;
    }

    // Leaving the world drops the pairs that were made for the old shape and role.
    if (object.getBroadphaseHandle())
        simulation.World().removeCollisionObject(&object);
    isStale = false;
    scale = newScale;
    // The object is out of the world here, so the old shape can be let go although the object
    // points to it until setCollisionShape.
    shape = collider.MakeShape(scale);
    body = BodyAbove(owner);
    layer = owner.Layer();
    simulation.NoteChangeOn(layer);
    isTrigger = collider.isTrigger;
    isCarried = body && !body->IsKinematic();
    object.setCollisionShape(shape.get());
    object.setFriction(collider.friction);
    simulation.World().addCollisionObject(&object);
    built = simulation.NewBuild();
    simulation.NoteRebuilt();
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger)
{
    if (std::exchange(isTrigger, trigger) != trigger)
        Rebuild();
}

Bounds Collider::WorldBounds() const
{
    btVector3 min, max;
    // Builds a shape just for this call, so it needs no proxy and uses the current sizes even
    // before a rebuild.
    MakeShape(ShapeScale(Object().WorldMatrix()))->getAabb(ShapePose(*this), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void Collider::OnEnable()
{
    proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable()
{
    proxy.reset();
}

void Collider::Rebuild()
{
    // Without a proxy there is nothing to update, as enabling builds from the current values.
    if (proxy)
        proxy->simulation.Invalidate(*proxy);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const
{
    // Bullet wants half the size: 1 at a scale of 2 gives 1.
    return std::make_unique<btBoxShape>(ToBullet(size * scale / 2.f));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const
{
    // A sphere cannot be stretched, so the largest axis counts: 0.5 at scales 1, 3 and 2 gives
    // 1.5.
    return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const
{
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Bullet measures between the centres of the caps: height 2 with radius 0.5 leaves 1. A
    // capsule shorter than its caps becomes a sphere.
    return std::make_unique<btCapsuleShape>(scaledRadius, std::max(height * scale.y - 2 * scaledRadius, 0.f));
}

std::unique_ptr<btCollisionShape> PlaneCollider::MakeShape(Vec3) const
{
    return std::make_unique<btStaticPlaneShape>(ToBullet(axis::Up), 0);
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> value)
{
    mesh = std::move(value);
    Rebuild();
}

void MeshCollider::SetConvex(bool convex)
{
    if (std::exchange(isConvex, convex) != convex)
        Rebuild();
}

} // namespace Reelmoor
