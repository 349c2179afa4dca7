#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>

class btCollisionShape;

namespace Reelmoor {

class CollisionMesh;
class Rigidbody;
struct ColliderProxy;

// A shape on its object's layer. It belongs to the nearest Rigidbody at or above its object; without one
// it is scenery. It follows its object's position, rotation and scale from one physics step to the next.
// Sizes are in the object's own space, and are read when the collider is enabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec3 center{0};
    float friction = 0.6f; // of two that touch, the product counts

    // A trigger stops nothing; it reports the solid colliders of bodies that are inside it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    // Takes a later change of size, friction or layer into the physics world.
    void Rebuild();

    // Works on a disabled collider too.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct ColliderProxy;
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;

    bool isTrigger = false;
    std::unique_ptr<ColliderProxy> proxy; // while enabled
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

// Upright; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

// Everything below an endless surface, such as the sea. Exact at any distance, which a huge box is not.
class PlaneCollider : public Collider {
private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

// Triangles, or their convex hull. Only the hull can be part of a dynamic body.
class MeshCollider : public Collider {
public:
    void SetMesh(std::shared_ptr<const CollisionMesh> value);
    bool IsConvex() const { return isConvex; }
    void SetConvex(bool convex);

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    std::shared_ptr<const CollisionMesh> mesh;
    bool isConvex = false;
};

} // namespace Reelmoor
