#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <type_traits>

namespace Reelmoor {
class SceneObject;
}

// The first argument is always the owner: tween::Scale(this, Object(), 1.2f, 0.3f).SetEase(Ease::OutBack).
// A tween "to" a value starts from whatever it finds when it begins, after its delay or its turn in a sequence.
namespace Reelmoor::tween {

// Sets the animated value for an eased progress, which is 0 at the start and 1 at the end.
using Apply = std::function<void(float)>;

// What the rest are made of: `begin` runs when the tween begins and returns how to apply it.
Tween Make(Owner owner, Owner target, float seconds, std::function<Apply()> begin);

// Real time, unless InGameTime follows.
Tween Delay(Owner owner, float seconds, std::function<void()> callback);
Tween Sequence(Owner owner);

// A number, vector or colour. An int is rounded.
template <class T>
Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds,
            std::type_identity_t<std::function<void(T)>> set)
{
    return Make(owner, nullptr, seconds, [=]() -> Apply {
        return [=](float t) {
            if constexpr (std::integral<T>)
                set(T(std::llround(Lerp<double>(double(from), double(to), t))));
            else
                set(t == 1 ? to : Lerp(from, to, t));
        };
    });
}

// Any property of any referable target: Property(this, *camera, &Camera::FieldOfView, &Camera::SetFieldOfView, 40.f,
// 0.2f)
template <class Target, class Getter, class Setter, class T>
Tween Property(Owner owner, Target& target, Getter get, Setter set, T to, float seconds)
{
    return Make(owner, target, seconds, [target = &target, get, set, to]() -> Apply {
        return [=, from = T(std::invoke(get, *target))](float t) {
            std::invoke(set, *target, t == 1 ? to : Lerp(from, to, t));
        };
    });
}

// A field of the owner itself.
template <class T>
Tween Field(Owner owner, T& field, std::type_identity_t<T> to, float seconds)
{
    return Make(owner, nullptr, seconds, [field = &field, to]() -> Apply {
        return [=, from = *field](float t) { *field = t == 1 ? to : Lerp(from, to, t); };
    });
}

Tween Move(Owner owner, SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(Owner owner, SceneObject& object, Vec3 to, float seconds);
Tween Rotate(Owner owner, SceneObject& object, Quat to, float seconds);
Tween LocalRotate(Owner owner, SceneObject& object, Quat to, float seconds);
// Turns by these local Euler angles, however many rounds that is.
Tween Spin(Owner owner, SceneObject& object, Vec3 degrees, float seconds);
Tween Scale(Owner owner, SceneObject& object, Vec3 to, float seconds);
Tween Scale(Owner owner, SceneObject& object, float to, float seconds);

// Swings out by `punch` and rings down to where it began: `vibrato` swings a second,
// of which those to the far side reach `elasticity` as far.
Tween PunchScale(Owner owner, SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Owner owner, SceneObject& object, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);

template <class T>
Tween Tint(Owner owner, T& tinted, Color to, float seconds)
{
    return Property(owner, tinted, &T::Tint, &T::SetTint, to, seconds);
}

template <class T>
Tween Fade(Owner owner, T& faded, float alpha, float seconds)
{
    return Property(owner, faded, &T::Alpha, &T::SetAlpha, alpha, seconds);
}

template <class T>
Tween Fill(Owner owner, T& image, float amount, float seconds)
{
    return Property(owner, image, &T::FillAmount, &T::SetFillAmount, amount, seconds);
}

template <class T>
Tween AnchoredMove(Owner owner, T& rect, Vec2 to, float seconds)
{
    return Property(owner, rect, &T::AnchoredPosition, &T::SetAnchoredPosition, to, seconds);
}

// Every tween that animates the target, and every sequence with such a step.
void Kill(Owner target);
// The same, after jumping each to its end.
void Complete(Owner target);
void KillById(std::string_view id);
void KillOwnedBy(Owner owner);
std::size_t ActiveCount();

} // namespace Reelmoor::tween
