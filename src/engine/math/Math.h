#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <numbers>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees.
// Vectors start at zero; quaternions and matrices at the identity.
namespace Reelmoor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace axis {
inline const Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
}

// Not a number gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// Not clamped: an overshooting ease passes straight through.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

// Where `value` lies between the two, 0 to 1.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

inline Vec3 Flattened(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

// Euler angles apply z, then x, then y. They read back in [0, 360).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 around);
// The rotation that turns +z to `forward`; the identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
// Along the shorter arc, `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

// Scale, then rotate, then move.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return Vec3(matrix * Vec4(point, 1));
}

} // namespace Reelmoor
