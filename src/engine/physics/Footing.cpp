/*
 * Lets a body walk by bending its contact normals before the solver and placing it on the ground
 * after the step. Both functions ask IsFooting whether a surface can be stood on.
 * StraightenContacts changes normals alone, while Settle changes position, velocity and
 * isGrounded, and reads the isGrounded of the step before to decide how far down to look.
 */
#include "engine/physics/Footing.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/DynamicBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"

namespace Reelmoor::footing {
namespace {

// Both as the height of a unit normal.
constexpr float SteepestGround = 0.64f; // 50 degrees
// About 78 degrees. Anything steeper is a wall and is not probed.
constexpr float SteepestLedge = 0.2f;

// The rim of a step meets a round foot as steeply as a cliff does; the surface just behind it tells them apart.
bool IsFooting(const btCollisionObject& object, Vec3 point, Vec3 normal)
{
    if (normal.y >= SteepestGround || normal.y < SteepestLedge)
        return normal.y >= SteepestGround;
    // The ray goes down 0.06 inside the obstacle. On a step it meets the flat top, with a normal
    // of height 1. A slope of 60 degrees has risen about 0.1 there, within reach, and answers with
    // its own 0.5, which is refused.
    constexpr float inset = 0.06f, reach = 0.15f;
    const Vec3 behind = point - Normalized(Flattened(normal)) * inset;
    const btTransform from = ToBullet(behind + axis::Up * reach, Quat());
    const btTransform to = ToBullet(behind - axis::Up * reach, Quat());
    btCollisionWorld::ClosestRayResultCallback ray(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object), object.getCollisionShape(),
                                    object.getWorldTransform(), ray);
    return ray.hasHit() && ray.m_hitNormalWorld.y() >= SteepestGround;
}

} // namespace

void StraightenContacts(const DynamicBody& walker, btPersistentManifold& manifold)
{
    const bool isFirst = manifold.getBody0() == &walker.bullet;
    const btCollisionObject& other = isFirst ? *manifold.getBody1() : *manifold.getBody0();
    const float towardWalker = isFirst ? 1 : -1;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        btManifoldPoint& contact = manifold.getContactPoint(index);
        // Bullet's normal points from the second body to the first, so it is turned to point at
        // the walker here and turned back when stored.
        Vec3 normal = FromBullet(contact.m_normalWorldOnB) * towardWalker;
        if (IsFooting(other, FromBullet(isFirst ? contact.m_positionWorldOnB : contact.m_positionWorldOnA), normal))
            normal = axis::Up;
        // Only the slope it presses against: between two walls it would have nothing to stand on.
        else if (normal.y > 0 && dot(Flattened(normal), walker.owner.Velocity()) < 0)
            normal = Normalized(Flattened(normal));
        contact.m_normalWorldOnB = ToBullet(normal * towardWalker);
    }
}

void Settle(DynamicBody& walker)
{
    constexpr float highestStep = 0.35f, still = 1e-4f, rising = 0.1f;
    const Vec3 motion = walker.current.position - walker.previous.position;
    const Vec3 velocity = walker.owner.Velocity();
    // Grounded and unmoved: it keeps its footing without a sweep.
    if (walker.isGrounded && length(motion) < still)
        return;
    // Cleared first, so that each return below leaves the walker in the air.
    const bool wasGrounded = std::exchange(walker.isGrounded, false);
    // A walker on its way up, as in a jump, must not be pulled back down.
    if (velocity.y > rising)
        return;

    constexpr float dropPerMetre = 1.3f, leastDrop = 0.05f;
    // Moving 0.1 along the ground allows a drop of 0.18. The 1.3 per metre exceeds the fall of a
    // 50 degree slope, about 1.2, so walking downhill keeps contact. In the air the drop is 0, and
    // the sweep ends at the present height.
    const float drop = wasGrounded ? std::min(leastDrop + length(Flattened(motion)) * dropPerMetre, highestStep) : 0;
    const Vec3 top = walker.current.position + axis::Up * highestStep;
    const Vec3 down = -axis::Up * (highestStep + drop);
    // The first part alone serves as the feet. It can be cast to a convex shape because
    // GatherParts takes no others.
    const DynamicBody::Part& feet = walker.parts.front();
    const auto hit =
        walker.simulation.Sweep(static_cast<const btConvexShape&>(*feet.shape),
                                ToBullet(top, walker.current.rotation) * feet.offset, down, feet.proxy->layer);
    // A fraction of 0 means that the sweep began in contact, as with an obstacle higher than a
    // step.
    if (!hit || hit->fraction <= 0 || !IsFooting(*hit->object, hit->point, hit->normal))
        return;
    // With a drop of 0.18 the sweep is 0.53 long: a hit at 0.5 lies 0.265 below the top, which
    // lifts the walker by 0.085, less the resting depth.
    walker.current.position = top + down * hit->fraction - axis::Up * Simulation::RestingDepth;
    walker.owner.SetVelocity(Flattened(velocity));
    walker.isGrounded = true;
}

} // namespace Reelmoor::footing
