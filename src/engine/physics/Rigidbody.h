#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Reelmoor {

struct DynamicBody;

// Moves its object, with the colliders on it and below it, by physics; while kinematic it goes only where
// it is put. A dynamic body is drawn between its last two steps, is not carried along by its parent, and
// may be placed or turned through its object at any time. Deactivation takes its velocity away.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1; // kilograms
    bool useGravity = true;
    bool freezeRotation = false;
    // For small, fast things: the way of each step is swept, so that nothing thin is missed.
    bool continuous = false;
    // For characters, whose origin is at their feet: stands still on gentle slopes, keeps to the ground
    // over crests, mounts low ledges and meets steep slopes as walls.
    bool walks = false;

    bool IsKinematic() const { return isKinematic; }
    // Becoming kinematic stops the body.
    void SetKinematic(bool kinematic);

    // A kinematic body has no velocity and takes none.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    void AddImpulse(Vec3 impulse);
    // Degrees a second about each world axis.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct DynamicBody;
    void RebuildColliders();

    bool isKinematic = false;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    std::unique_ptr<DynamicBody> dynamic; // while enabled and not kinematic
};

} // namespace Reelmoor
