#pragma once

#include "engine/math/Math.h"

#include <cmath>

namespace Reelmoor {

// Where something stands and which way it faces. Nothing in a layout leans.
struct Pose {
    Vec3 position{0};
    float yaw = 0;

    Quat Rotation() const { return AngleAxis(yaw, axis::Up); }
    Mat4 Matrix(float scale = 1) const { return Compose(position, Rotation(), Vec3(scale)); }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    // From this pose's own space to the one it stands in.
    Vec3 operator*(Vec3 point) const { return position + Rotation() * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, yaw + inner.yaw}; }
};

inline float YawOf(Vec2 direction)
{
    return glm::degrees(std::atan2(direction.x, direction.y));
}

} // namespace Reelmoor
