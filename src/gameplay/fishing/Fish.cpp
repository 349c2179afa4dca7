/*
 * Moves a caught fish from the bait to its catcher. SetInformation arms it, then Push or BotPush
 * detaches it from its parent. Except for a mythic catch, which goes to the cinematic camera,
 * PrepareFlight and Leap start a physical flight whose collider begins as a trigger. A coroutine
 * makes it solid partway, and from then on OnCollisionEnter drives the flapping by counting
 * contacts in flaps. It ends in the pool, through the bot's coroutine or Destroy.
 */
#include "gameplay/fishing/Fish.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/camera/CameraFishLegend.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

constexpr float flightSeconds = 0.8f;

Vec3 RandomAngles()
{
    return {Random::Range(0, 360), Random::Range(0, 360), Random::Range(0, 360)};
}

// A little more than the exact lift, so that it arrives just above the point.
Vec3 LeapVelocity(Vec3 way)
{
    // Half of gravity times time squared would be exact, and 0.52 leaves a small surplus. With
    // gravity at 9.81 the lift is about 3.27, some 0.13 above the target's height after 0.8
    // seconds.
    const float lift = std::abs(physics::Gravity().y) * 0.52f * flightSeconds * flightSeconds;
    return (way + axis::Up * lift) / flightSeconds;
}

Vec3 BotImpulse(Vec3 way)
{
    constexpr float liftDegrees = 40;
    // The impulse also scales with the distance, so the factor falls as that grows: 5 at 4 units
    // gives 20, and 1.8 at 14 units gives about 25.
    const float strength = Lerp(5.f, 1.8f, InverseLerp(4, 14, glm::length(way)));
    return AngleAxis(liftDegrees, Normalized(glm::cross(way, axis::Up))) * way * strength;
}

} // namespace

void Fish::SetInformation(const FishInformation& information)
{
    _information = information;
    _col->SetTrigger(true);
    _rb->SetKinematic(true);
    _isPush = false;
}

void Fish::OnValidate()
{
    _vtScale = Object().LocalScale();
}

void Fish::OnEnable()
{
    TickableBehaviour::OnEnable();
    Object().SetLocalScale(_vtScale);
    Model().SetActive(true);
    Model().SetLocalRotation({});
    _trailEffect->SetActive(false);
}

// Tweens are killed both by object and by owner, so that none goes on scaling or turning a fish
// that is out of use.
void Fish::OnDisable()
{
    TickableBehaviour::OnDisable();
    tween::Kill(Object());
    tween::KillOwnedBy(this);
    Object().SetPosition({});
    Object().SetLocalScale(_vtScale);
    _rb->SetKinematic(true);
    _isPlayerCalt = false;
}

SceneObject& Fish::Model() const
{
    return _col->Object();
}

Bounds Fish::Extent() const
{
    return Model().Get<MeshRenderer>().mesh->LocalBounds();
}

void Fish::Push()
{
    // Further pulls do nothing until SetInformation clears the flag.
    if (std::exchange(_isPush, true))
        return;
    Object().SetParent(nullptr, SceneObject::Keep::WorldPlacement);
    if (_information.rarity == FishRarity::Mythic) {
        Object().SetEulerAngles({0, 180, 0});
        return Controller().cameraFishLegend->Play(Object());
    }
    PrepareFlight();
    StartRoutine(LeapToPlayer());
}

void Fish::BotPush(const SceneObject& target)
{
    constexpr float aimHeight = 2;
    Object().SetParent(nullptr, SceneObject::Keep::WorldPlacement);
    PrepareFlight();
    Leap();
    _rb->AddImpulse(BotImpulse(target.Position() + axis::Up * aimHeight - Object().Position()));
    StartRoutine(ShowOffForBot());
}

// It starts as a trigger, to get clear of the sea and past the edge of a pier.
void Fish::PrepareFlight()
{
    _isPlayerCalt = false;
    flaps = 0;
    _col->SetEnabled(true);
    _col->SetTrigger(true);
    Object().SetRotation({});
    Model().SetLocalEulerAngles(RandomAngles());
}

void Fish::Leap()
{
    Model().SetActive(true);
    _trailEffect->SetActive(true);
    _rb->useGravity = true;
    _rb->SetKinematic(false);
    splash->Play();
    // One and a half turns, timed to last as long as the leap; the first contact cuts it short.
    tumble = tween::Spin(this, Model(), {540, 0, 0}, flightSeconds).SetEase(Ease::Linear);
}

Routine Fish::LeapToPlayer()
{
    constexpr float underWaterSeconds = 0.5f, solidAfter = 0.3f;
    Model().SetActive(false);
    splash->Play();
    co_await Seconds(underWaterSeconds);
    Leap();
    // Measured only now, after the wait under water, so it aims at where the player stands at the
    // moment of the leap.
    _rb->SetVelocity(LeapVelocity(ThePlayer().Object().Position() - Object().Position()));
    co_await Seconds(solidAfter);
    _col->SetTrigger(false);
}

Routine Fish::ShowOffForBot()
{
    constexpr float growSeconds = 0.3f, solidAfter = 0.5f, showSeconds = 3, shrinkSeconds = 0.2f;
    tween::Scale(this, Object(), _vtScale * 1.5f, growSeconds).SetEase(Ease::OutBack);
    co_await Seconds(solidAfter);
    _col->SetTrigger(false);
    // The half second already waited is taken off, so shrinking begins 3.3 seconds after the leap.
    co_await Seconds(growSeconds + showSeconds - solidAfter);
    tween::Scale(this, Object(), 0.3f, shrinkSeconds).OnComplete([this] {
        ThePool().DestroyFish(_information.type, &Object());
    });
}

// It stops where it comes down, hops out from under its catcher's feet, and flaps ever more weakly.
void Fish::OnCollisionEnter(const Contact&)
{
    constexpr int mostFlaps = 7;
    constexpr float firstHop = 6, asideSpeed = 2.4f, turnSeconds = 0.2f;
    if (flaps >= mostFlaps)
        return _rb->SetVelocity({});
    const Vec3 aside = flaps == 0 ? ThePlayer().Object().Right() * asideSpeed : Vec3();
    // Hops weaken from 6 at the first contact to 2.4 at the seventh; the eighth finds flaps at 7
    // and stops the fish.
    _rb->SetVelocity(aside + axis::Up * (firstHop * (1 - float(flaps) / (mostFlaps + 3))));
    // The count goes up here, so the lines below see the new value. Odd contacts lean one way and
    // even ones the other, and the seventh drops the pitch to 0 so that the fish ends lying level.
    const float side = ++flaps % 2 ? 1 : -1;
    const float yaw = ThePlayer().Object().EulerAngles().y + 120;
    tumble.Kill();
    tumble = tween::LocalRotate(this, Model(), FromEuler({flaps < mostFlaps ? side * 20 : 0, yaw + side * 20, 0}),
                                turnSeconds);
    if (flaps == 2)
        _trailEffect->SetActive(false);
}

void Fish::Destroy()
{
    tween::Kill(Object());
    tween::Sequence(this)
        .Append(tween::Scale(this, Object(), 1.2f, 0.2f))
        .Append(tween::Scale(this, Object(), 0, 0.3f))
        .OnComplete([this] { ThePool().DestroyFish(this); });
}

} // namespace Reelmoor
