#pragma once

#include "art/mesh/Model.h"

#include <functional>
#include <span>

namespace Reelmoor::kit {

struct Corner {
    Vec3 position, normal;
    Color color;
};

// The side of a plane that `normal` points to.
struct HalfSpace {
    Vec3 normal;
    float offset = 0;

    float Depth(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

// A convex polygon, flat or nearly so. It stays one polygon until baking, so that paint cuts it cleanly.
struct Face {
    std::vector<Corner> corners;
    float glow = 0;
    float tone = 1; // facets differ a little in brightness, like cut wood or paper
    bool smooth = false;
    std::string joint, piece;

    Vec3 Center() const;
    // Along its normal, and as long as its area.
    Vec3 AreaVector() const;
    Vec3 Normal() const;
    void Flatten();
    void Flip();
    // The part inside and the part outside; either may have no corners.
    std::pair<Face, Face> Split(const HalfSpace& space) const;
};

struct SurfaceHit {
    Vec3 point, normal;
};

// A model in the making.
struct Surface {
    std::vector<Face> faces;
    std::vector<ModelAnchor> anchors;
    std::vector<ModelAnchor> pivots; // of the pieces

    // Repeated points are dropped, and so is a face with fewer than three left.
    void AddFace(std::span<const Vec3> points, Color color);
    void AddFace(std::initializer_list<Vec3> points, Color color) { AddFace(std::span(points), color); }
    void Append(Surface other);
    void AddBackFaces();
    void Transform(const Mat4& matrix);
    void Deform(const std::function<Vec3(Vec3)>& move);
    // Blends the normals of faces that meet at less than the angle.
    void Smooth(float creaseDegrees);
    // The first face met by something that travels along the whole line through `point`.
    std::optional<SurfaceHit> FirstHit(Vec3 point, Vec3 direction) const;
};

// The same for points that coincide, and unrelated for any others.
std::uint64_t HashPoint(Vec3 point, std::uint64_t seed = 0);
// A number from -1 to 1 that belongs to a point.
float PointNoise(Vec3 point, std::uint64_t seed);

} // namespace Reelmoor::kit
