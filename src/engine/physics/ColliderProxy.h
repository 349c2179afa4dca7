#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/LayerMask.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Reelmoor {

class Collider;
class Rigidbody;
class Simulation;
class Transform;

// An enabled collider as Bullet knows it. Queries and triggers see only these; a dynamic body collides
// through a compound of its proxies' shapes.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy();

    // Null for the object of a dynamic body.
    static ColliderProxy* Of(const btCollisionObject& object)
    {
        return static_cast<ColliderProxy*>(object.getUserPointer());
    }

    // Brings shape, pose and body up to date with the scene.
    void Refresh();
    // Whether a dynamic body can run into it.
    bool Blocks() const { return !isTrigger && !isCarried; }

    Collider& collider;
    Simulation& simulation;
    std::uint64_t serial = 0; // new with every enabling, so it also gives the age
    btCollisionObject object;
    std::shared_ptr<btCollisionShape> shape;
    Ref<Rigidbody> body;
    int layer = 0;
    bool isTrigger = false;
    bool isCarried = false; // by a dynamic body
    bool isStale = true;
    std::uint64_t built = 0; // the mark of its last build
    std::uint32_t placedVersion = 0;
    Vec3 scale{0};
    // The object and its ancestors when it was last placed: it can only have moved if one of them was edited
    // since, and a new parent is itself an edit of one of them.
    std::vector<const Transform*> lineage;
    std::uint64_t tracedAt = 0; // the count of reparentings when the lineage was last looked at

    // The triggers that a mover was last found in, from where, and as of which changes to the layers watched.
    struct Visits {
        btTransform pose;
        LayerMask watched;
        std::uint64_t changes;
        bool isKept; // unless a trigger was met only by its larger box, which shrinks once it has come to rest
        std::vector<const ColliderProxy*> triggers;
    };
    Visits visits{};
};

} // namespace Reelmoor
