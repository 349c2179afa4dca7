#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/LayerMask.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

namespace Reelmoor {

class Rigidbody;
class SceneObject;
class Simulation;
struct ColliderProxy;

// A Rigidbody while Bullet moves it.
struct DynamicBody {
    struct Part {
        const ColliderProxy* proxy; // good for one step
        std::shared_ptr<btCollisionShape> shape;
        btTransform offset;
    };

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    explicit DynamicBody(Rigidbody& owner);
    ~DynamicBody();

    // Takes over whatever the game has done to the object since it was last shown.
    void AbsorbEdits();
    // Puts the object between the last two steps: 0 is the earlier, 1 the later.
    void Show(float blend);
    void BeforeStep();
    void AfterStep();

    // The collider at a contact point's child index.
    const ColliderProxy& PartAt(int index) const;

    Rigidbody& owner;
    Simulation& simulation;
    std::vector<Part> parts;
    LayerMask layers = 0; // of all the parts
    btEmptyShape nothing;
    std::unique_ptr<btCompoundShape> compound;
    btRigidBody bullet{1, nullptr, &nothing};
    Pose previous, current;
    bool isGrounded = false;
    std::uint64_t built = 0; // the mark of its compound's last build

private:
    void GatherParts();
    void StopAtFirstHit();

    struct Shown {
        Pose world, local;
        Ref<SceneObject> parent;
    };
    // What the mass and inertia were last worked out from, for the parts as they are.
    struct Mass {
        float mass;
        bool freezeRotation;
        bool operator==(const Mass&) const = default;
    };
    std::optional<Shown> shown;
    std::optional<Mass> massGiven;
    std::vector<Part> gathered; // the parts found at the last step, kept for their room
};

} // namespace Reelmoor
