/*
 * Holds a body's velocities and makes or drops its DynamicBody as it is enabled, disabled or
 * turned kinematic, rebuilding the active colliders below it after each such change.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/DynamicBody.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool kinematic)
{
    if (std::exchange(isKinematic, kinematic) == kinematic)
        return;
    velocity = angularVelocity = Vec3(0);
    // A disabled body only keeps the new setting, which OnEnable reads when its turn comes.
    if (IsActiveAndEnabled())
        OnEnable();
}

void Rigidbody::SetVelocity(Vec3 value)
{
    if (!isKinematic)
        velocity = value;
}

void Rigidbody::AddImpulse(Vec3 impulse)
{
    // SetVelocity turns this down for a kinematic body. An impulse of 6 on a mass of 2 adds 3.
    SetVelocity(velocity + impulse / mass);
}

void Rigidbody::SetAngularVelocity(Vec3 value)
{
    if (!isKinematic)
        angularVelocity = value;
}

void Rigidbody::OnEnable()
{
    dynamic = isKinematic ? nullptr : std::make_unique<DynamicBody>(*this);
    RebuildColliders();
}

void Rigidbody::OnDisable()
{
    dynamic.reset();
    velocity = angularVelocity = Vec3(0);
    RebuildColliders();
}

void Rigidbody::RebuildColliders()
{
    for (Collider* collider : Object().FindAllInChildren<Collider>(SceneObject::Search::ActiveOnly))
        collider->Rebuild();
}

} // namespace Reelmoor
