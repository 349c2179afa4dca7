/*
 * Supplies the angle, vector and rotation helpers. Directions pass through UnitOrZero, so a vector
 * too short to normalize becomes zero, which AngleAxis and LookRotation test for and answer with
 * the identity. FromEuler and ToEuler share one turning order and must change together.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace Reelmoor {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : Vector(0);
}

} // namespace

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // For a tiny negative value the sum can round up to `length` itself, which must read as 0.
    // Otherwise -30 in 360 gives 330.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep)
{
    // Lands exactly on `to` once within reach, so it neither overshoots nor jitters about it.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 vector)
{
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return UnitOrZero(vector);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Column 2 is the turned forward axis, and its horizontal length is the cosine of the pitch.
    // It is never negative, so pitch stays within a quarter turn either way; -30 then reads back
    // as 330.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, cosPitch), 0, 0};
    if (cosPitch > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding noise just below zero must not read as 360.
    const auto wrap = [](float degrees) { return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 around)
{
    const Vec3 unit = Normalized(around);
    return unit == Vec3(0) ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward`, so another reference is needed. Looking straight up or down, this
    // one keeps x pointing right.
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, -z.y - z.x) : Vec3(0, 1, 0), z));
    // The second column is rebuilt from the other two, so `up` need not be at right angles to
    // `forward`.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Reelmoor
