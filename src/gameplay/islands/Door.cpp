/*
 * Moves a hinge between a closed pose, recorded in Awake, and an open one chosen by the door's
 * state. Entering the trigger calls Open, which starts the ResetDoor routine that brings the hinge
 * back after a wait. Meanwhile isOpen keeps further entries from starting a second routine.
 */
#include "gameplay/islands/Door.h"

#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Reelmoor {
namespace {

constexpr float swingSeconds = 0.5f;

} // namespace

void Door::Awake()
{
    initialPosition = Hinge().LocalPosition();
    initialLocalRotation = Hinge().LocalRotation();
}

// Switching the island off stops the timer, which would leave the door open for good.
void Door::OnDisable()
{
    tween::KillOwnedBy(this);
    Hinge().SetLocalPosition(initialPosition);
    Hinge().SetLocalRotation(initialLocalRotation);
    boxCollider->SetEnabled(false);
    isOpen = false;
}

void Door::OnTriggerEnter(const Contact& contact)
{
    if (contact.tag != tags::Player)
        return;
    isGoingOutward = Object().InverseTransformPoint(contact.other->Position()).x > 0;
    if (!std::exchange(isOpen, true))
        Open();
}

void Door::Open()
{
    boxCollider->SetEnabled(true);
    // A closing swing may still be running, since ResetDoor clears isOpen as that swing begins.
    tween::KillOwnedBy(this);
    if (doorState == DoorState::down) {
        tween::LocalMove(this, Hinge(), initialPosition - axis::Up * downDistance, swingSeconds);
    } else {
        const Vec3 angles = doorState == DoorState::top ? Vec3(90, 0, 0) : Vec3(0, isGoingOutward ? -90 : 90, 0);
        tween::LocalRotate(this, Hinge(), FromEuler(angles), swingSeconds);
    }
    StartRoutine(ResetDoor());
}

Routine Door::ResetDoor()
{
    constexpr float usualSeconds = 3, middleSeconds = 7;
    co_await Seconds(doorState == DoorState::Middle ? middleSeconds : usualSeconds);
    boxCollider->SetEnabled(false);
    // Both position and rotation are restored, so this need not know which way the door opened.
    tween::LocalMove(this, Hinge(), initialPosition, swingSeconds);
    tween::LocalRotate(this, Hinge(), initialLocalRotation, swingSeconds);
    isOpen = false;
}

} // namespace Reelmoor
