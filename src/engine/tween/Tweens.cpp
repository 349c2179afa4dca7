/*
 * Builds the ready-made tweens and the operations that act on many at once. Each factory ends in
 * Make, which registers a state with the TweenPlayer; the begin function it is given reads the
 * starting value later, when Seek first reaches the tween. The bulk operations collect matching
 * handles first and then act on them, so callbacks that run in between do not disturb the loop.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"

#include <cmath>

namespace Reelmoor::tween {
namespace {

using VectorGetter = Vec3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vec3);

Tween Turn(Owner owner, SceneObject& object, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Quat to,
           float seconds)
{
    // The object is captured by reference. That holds because it is also the tween's target: once
    // it is destroyed the tween is inactive and Seek no longer applies anything.
    return Make(owner, object, seconds, [=, &object]() -> Apply {
        // The start is read when begin runs, not when the tween is made, so a step in a sequence
        // picks up where earlier steps left the object.
        return [=, &object, from = (object.*get)()](float t) { (object.*set)(glm::slerp(from, to, t)); };
    });
}

// Adds `offset` times `shape` to the value found at the start.
Tween Offset(Owner owner, SceneObject& object, VectorGetter get, VectorSetter set, Vec3 offset, float seconds,
             const std::function<float(float)>& shape)
{
    return Make(owner, object, seconds, [=, &object]() -> Apply {
        return [=, &object, from = (object.*get)()](float t) { (object.*set)(from + offset * shape(t)); };
    });
}

std::vector<Tween> Where(const std::function<bool(const TweenState&)>& test)
{
    return Runtime::Get<TweenPlayer>().Where(test);
}

std::function<float(float)> RingDown(float seconds, int vibrato, float elasticity)
{
    // A swing is half a sine wave, so at least two give one to each side. This also keeps the
    // divisor below at 0.75 or more.
    const float swings = std::max(2.f, std::floor(float(vibrato) * seconds));
    return [=](float t) {
        // The fade is capped at 1 until the first peak, so that peak reaches the full punch. With
        // 10 swings a second over 0.5 seconds there are 5 swings: the first peaks at t = 0.1, the
        // next near 0.3 at about 0.7 / 0.9 = 0.78, and t = 1 is back at 0.
        const float swing = std::sin(t * swings * Pi) * std::min(1.f, (1 - t) / (1 - 0.5f / swings));
        return swing < 0 ? swing * elasticity : swing;
    };
}

} // namespace

Tween Make(Owner owner, Owner target, float seconds, std::function<Apply()> begin)
{
    TweenState& state = Runtime::Get<TweenPlayer>().Add(owner);
    state.target = target;
    // Without a target the tween depends on its owner alone, and Kill and Complete by target do
    // not find it.
    state.hasTarget = target != nullptr;
    state.duration = seconds > 0 ? seconds : 0;
    state.begin = std::move(begin);
    return Tween(state);
}

Tween Delay(Owner owner, float seconds, std::function<void()> callback)
{
    // The wait is an ordinary tween that applies nothing, so the callback is simply its
    // completion. Zero seconds still waits for the player's next turn.
    return Make(owner, nullptr, seconds, nullptr).InRealTime().OnComplete(std::move(callback));
}

Tween Sequence(Owner owner)
{
    // Starts with no length; Join extends it. It should be filled before the player next advances
    // it, since an empty sequence completes at once.
    return Make(owner, nullptr, 0, nullptr);
}

Tween Move(Owner owner, SceneObject& object, Vec3 to, float seconds)
{
    return Property(owner, object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(Owner owner, SceneObject& object, Vec3 to, float seconds)
{
    return Property(owner, object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Rotate(Owner owner, SceneObject& object, Quat to, float seconds)
{
    return Turn(owner, object, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween LocalRotate(Owner owner, SceneObject& object, Quat to, float seconds)
{
    return Turn(owner, object, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween Spin(Owner owner, SceneObject& object, Vec3 degrees, float seconds)
{
    // Works on angles because a quaternion cannot tell a full turn from none: 720 degrees here
    // really passes through two rounds.
    return Offset(owner, object, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, seconds,
                  std::identity());
}

Tween Scale(Owner owner, SceneObject& object, Vec3 to, float seconds)
{
    // Property deduces its setter's type, so the signature taking a Vec3 is named explicitly.
    return Property(owner, object, &Transform::LocalScale, VectorSetter{&Transform::SetLocalScale}, to, seconds);
}

Tween Scale(Owner owner, SceneObject& object, float to, float seconds)
{
    return Scale(owner, object, Vec3(to), seconds);
}

Tween PunchScale(Owner owner, SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    const auto shape = RingDown(seconds, vibrato, elasticity);
    return Offset(owner, object, &Transform::LocalScale, &Transform::SetLocalScale, punch, seconds, shape)
        .SetEase(Ease::Linear);
}

Tween PunchPosition(Owner owner, SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    const auto shape = RingDown(seconds, vibrato, elasticity);
    return Offset(owner, object, &Transform::LocalPosition, &Transform::SetLocalPosition, punch, seconds, shape)
        .SetEase(Ease::Linear);
}

void Kill(Owner target)
{
    for (const Tween& tween : Where([&](const auto& state) { return state.Animates(target); }))
        tween.Kill();
}

void Complete(Owner target)
{
    // A completion callback may end other tweens in this list; their handles are then inactive and
    // both calls do nothing.
    for (const Tween& tween : Where([&](const auto& state) { return state.Animates(target); })) {
        tween.Complete();
        // Complete leaves endless tweens alone, so this is what stops them.
        tween.Kill();
    }
}

void KillById(std::string_view id)
{
    // Compares only the ids of tweens the player holds itself; steps inside a sequence are not
    // looked up.
    for (const Tween& tween : Where([&](const auto& state) { return state.id == id; }))
        tween.Kill();
}

void KillOwnedBy(Owner owner)
{
    for (const Tween& tween : Where([&](const auto& state) { return state.owner == owner; }))
        tween.Kill();
}

std::size_t ActiveCount()
{
    // A sequence counts as one whatever it contains, and paused tweens count too.
    return Where([](const auto&) { return true; }).size();
}

} // namespace Reelmoor::tween
