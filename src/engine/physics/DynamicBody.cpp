/*
 * Carries a Rigidbody's state into Bullet and back around each step, and shows the object between
 * steps. BeforeStep writes pose, parts, mass and velocities to the Bullet body, and AfterStep
 * reads the results and corrects the position. Show blends previous and current and notes what it
 * set, which lets AbsorbEdits find what the game has changed since. Both poses are shared by all
 * of these.
 */
#include "engine/physics/DynamicBody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Footing.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Reelmoor {
namespace {

// Offsets are worked out anew from world transforms, so they differ by rounding. The dot product
// is the cosine of half the angle between the rotations: 1 - 0.000004 allows about a third of a
// degree. Its sign is dropped because q and -q are the same rotation.
bool IsSamePart(const DynamicBody::Part& a, const DynamicBody::Part& b)
{
    constexpr float rounding = 2e-3f;
    return a.proxy == b.proxy && a.shape == b.shape && a.offset.getOrigin().distance(b.offset.getOrigin()) < rounding &&
           std::abs(a.offset.getRotation().dot(b.offset.getRotation())) > 1 - rounding * rounding;
}

} // namespace

DynamicBody::DynamicBody(Rigidbody& owner) : owner(owner), simulation(Runtime::Get<Simulation>())
{
    constexpr float spinDamping = 0.3f;
    bullet.setDamping(0, spinDamping);
    // Otherwise the world would put its own gravity on the body whenever it is added. BeforeStep
    // sets the gravity instead.
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // A body asleep would not move by the velocities that BeforeStep gives it.
    bullet.setActivationState(DISABLE_DEACTIVATION);
    simulation.Add(*this);
}

DynamicBody::~DynamicBody()
{
    simulation.Remove(*this);
}

void DynamicBody::AbsorbEdits()
{
    const SceneObject& object = owner.Object();
    const Pose now{object.Position(), object.Rotation()};
    // Never shown yet: both poses start at the object, so there is nothing to blend from.
    if (!shown) {
        previous = current = now;
        return;
    }

    // Local values tell the game's own edits from a parent that has merely moved.
    const bool sameParent = shown->parent.Get() == object.Parent();
    if (!sameParent || object.LocalRotation() != shown->local.rotation)
        previous.rotation = current.rotation = now.rotation;
    if (sameParent && object.LocalPosition() == shown->local.position)
        return;

    // A nudge starts from the shown position, which lags: keep the lead, or every nudge would cost speed.
    constexpr float longestNudge = 0.5f;
    const Vec3 shift = now.position - shown->world.position;
    const bool isNudge = length(shift) < longestNudge;
    // With previous at 2.0, current at 2.2 and the object shown at 2.1, a move to 2.3 is a shift
    // of 0.2 and gives 2.2 and 2.4. A jump of 0.5 or more puts both at the new place, so that Show
    // does not glide across the gap.
    previous.position = isNudge ? previous.position + shift : now.position;
    current.position = isNudge ? current.position + shift : now.position;
    isGrounded = false;
}

void DynamicBody::Show(float blend)
{
    SceneObject& object = owner.Object();
    object.SetPosition(Lerp(previous.position, current.position, blend));
    object.SetRotation(Slerp(previous.rotation, current.rotation, blend));
    // Read back from the object rather than taken from the blend, as AbsorbEdits compares local
    // values exactly and would take any rounding for an edit.
    shown = {{object.Position(), object.Rotation()}, {object.LocalPosition(), object.LocalRotation()}, object.Parent()};
}

void DynamicBody::BeforeStep()
{
    previous = current;
    // Has to come before GatherParts, which measures the parts' offsets from this transform.
    bullet.setCenterOfMassTransform(ToBullet(current.position, current.rotation));
    GatherParts();

    // Bullet keeps what it was given, and works out the same from the same.
    if (const Mass mass{owner.mass, owner.freezeRotation}; massGiven != mass) {
        // Zero inertia tells Bullet that the body cannot be turned, which serves both frozen
        // rotation and a body without parts.
        btVector3 inertia{0, 0, 0};
        if (compound && !owner.freezeRotation)
            compound->calculateLocalInertia(owner.mass, inertia);
        bullet.setMassProps(owner.mass, inertia);
        massGiven = mass;
    }
    bullet.updateInertiaTensor();
    bullet.setGravity(ToBullet(owner.useGravity ? simulation.gravity : Vec3(0)));
    bullet.setLinearVelocity(ToBullet(owner.velocity));
    bullet.setAngularVelocity(ToBullet(owner.freezeRotation ? Vec3(0) : glm::radians(owner.angularVelocity)));
}

void DynamicBody::AfterStep()
{
    current.position = FromBullet(bullet.getWorldTransform().getOrigin());
    if (!owner.freezeRotation)
        current.rotation = FromBullet(bullet.getWorldTransform().getRotation());
    owner.velocity = FromBullet(bullet.getLinearVelocity());
    owner.angularVelocity = glm::degrees(FromBullet(bullet.getAngularVelocity()));
    if (parts.empty())
        return;
    // Before Settle, which looks for ground from the corrected position.
    if (owner.continuous)
        StopAtFirstHit();
    if (owner.walks)
        footing::Settle(*this);
}

// Needs at least one part. An index out of range, such as -1, gives the nearest valid part.
const ColliderProxy& DynamicBody::PartAt(int index) const
{
    return *parts[std::size_t(std::clamp(index, 0, int(parts.size()) - 1))].proxy;
}

void DynamicBody::GatherParts()
{
    gathered.clear();
    for (const ColliderProxy* proxy : simulation.Movers())
        if (proxy->body.Get() == &owner && proxy->shape->isConvex())
            gathered.push_back(
                {proxy, proxy->shape, bullet.getWorldTransform().inverseTimes(proxy->object.getWorldTransform())});
    // Without a broadphase handle the body is not in the world yet, so the first call builds even
    // when there are no parts. The comparison is with the offsets last built, so a slow drift adds
    // up until it forces a rebuild.
    if (bullet.getBroadphaseHandle() && std::ranges::equal(gathered, parts, IsSamePart))
        return;

    // Taken out while its shape is still the old one, which drops the pairs and contacts made with
    // that shape. It goes back in once the new shape is set, as adding reads the shape's bounds.
    simulation.World().removeRigidBody(&bullet);
    massGiven.reset();
    parts.swap(gathered);
    gathered.clear();
    constexpr bool withTree = false;
    compound = parts.empty() ? nullptr : std::make_unique<btCompoundShape>(withTree);
    layers = 0;
    for (const Part& part : parts) {
        compound->addChildShape(part.offset, part.shape.get());
        layers |= MaskOf(part.proxy->layer);
    }
    bullet.setCollisionShape(compound ? static_cast<btCollisionShape*>(compound.get()) : &nothing);
    // The body has a single friction, that of its first part.
    bullet.setFriction(parts.empty() ? 0 : parts.front().proxy->object.getFriction());
    simulation.World().addRigidBody(&bullet);
    built = simulation.NewBuild();
}

// Bullet sweeps no compounds. A ball well inside the body is swept here instead; where it stops, the
// body is a little way into the obstacle, and the next step finds the contact.
void DynamicBody::StopAtFirstHit()
{
    const Part& part = parts.front();
    btVector3 min, max;
    part.shape->getAabb(part.offset, min, max);
    const btVector3 size = max - min;
    constexpr float ballShare = 0.35f;
    // A part 0.6 across at its narrowest gets a ball of radius 0.21. Stopped at a wall, the part
    // then reaches about 0.09 into it.
    const btSphereShape ball(size[size.minAxis()] * ballShare);
    const Vec3 motion = current.position - previous.position;
    // A motion shorter than the radius cannot carry the body past a surface unnoticed.
    if (length(motion) < ball.getRadius())
        return;

    const Vec3 from = previous.position + previous.rotation * FromBullet((min + max) / 2);
    // Just the position is cut short: a motion of 2 with a hit at 0.25 ends 0.5 along. The
    // velocity stays for the next step's contact to deal with.
    if (const auto hit = simulation.Sweep(ball, ToBullet(from, Quat()), motion, part.proxy->layer))
        current.position = previous.position + motion * hit->fraction;
}

} // namespace Reelmoor
