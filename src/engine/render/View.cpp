/*
 * Turns a point of view into a projection matrix, viewport positions and the six planes for
 * culling boxes. Frustum builds its planes from ViewProjection, so culling follows the same lens
 * and clip distances as that matrix.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Reelmoor {

View View::Looking(Vec3 from, Vec3 at, float fieldOfView)
{
    return {from, LookRotation(at - from), fieldOfView};
}

Mat4 View::ViewProjection() const
{
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip) *
           glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::WorldToViewport(Vec3 point) const
{
    constexpr float leastDepth = 1e-5f; // a point level with the eye must not divide by zero
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    const float depth = std::abs(local.z) < leastDepth ? leastDepth : local.z;
    // At 60 degrees and 10 m ahead the view is 11.55 m high, so a point 2.89 m above its middle
    // gets y = 0.75.
    const float visibleHeight = 2 * depth * std::tan(glm::radians(fieldOfView) / 2);
    return {0.5f + local.x / (visibleHeight * aspect), 0.5f + local.y / visibleHeight, local.z};
}

Frustum::Frustum(const View& view)
{
    // Transposed because glm indexes columns. Inside the view -w <= x, y, z <= w, and each sum or
    // difference below is one of those six tests.
    const Mat4 rows = glm::transpose(view.ViewProjection());
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const
{
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() / 2.f;
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](Vec4 plane) {
        // The second product is the box's reach along the plane's normal, so only a box wholly
        // behind some plane fails. The planes' lengths don't matter, as only the sign is read.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

} // namespace Reelmoor
