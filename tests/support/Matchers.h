/*
 * Lets tests compare vectors by the distance between them, within a thousandth unless told
 * otherwise, and prints their coordinates when a check fails.
 */
#pragma once

#include "engine/math/Math.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out)
{
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

} // namespace glm

namespace Reelmoor {

MATCHER_P2(IsNear, expected, tolerance, "")
{
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsNear(Vec3 expected)
{
    return IsNear(expected, 1e-3f);
}

} // namespace Reelmoor
