#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/LayerMask.h"

#include <array>

namespace Reelmoor {

// A point of view and its lens.
struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60; // vertical
    float aspect = 16.f / 9;
    float nearClip = 0.3f, farClip = 4000;
    LayerMask layers = AllLayers;
    float clearDistance = 0; // sheer things dissolve between the eye and a subject this far ahead

    static View Looking(Vec3 from, Vec3 at, float fieldOfView = 60);

    Vec3 Forward() const { return rotation * axis::Forward; }
    Vec3 Right() const { return rotation * axis::Right; }
    Vec3 Up() const { return rotation * axis::Up; }
    // The ball within which they do: its centre, and its radius in w.
    Vec4 Clearing() const { return {position + Forward() * (0.3f * clearDistance), 0.62f * clearDistance}; }
    Mat4 ViewProjection() const;
    // x and y run 0 to 1 from the bottom left. z is metres ahead: negative behind, where x and y are mirrored.
    Vec3 WorldToViewport(Vec3 point) const;
};

// The space that a view sees.
class Frustum {
public:
    explicit Frustum(const View& view);

    // It may also pass a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

} // namespace Reelmoor
