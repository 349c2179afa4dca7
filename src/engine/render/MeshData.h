#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace Reelmoor {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Color color;    // with occlusion and other shading baked in
    float glow = 0; // 0 is lit by sun and sky, 1 shines with its own colour
    std::uint8_t joint = 0;
};

// Triangles in main memory: what the art builders make, and what drawing, physics and navigation take.
// A triangle a, b, c faces along cross(b - a, c - a), so it runs clockwise seen from the front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const;

    // A flat-shaded triangle with vertices of its own.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color, float glow = 0);
    // A mirroring transform turns the triangles round, so that they still face outward.
    void Append(const MeshData& other, const Mat4& transform = {});
};

} // namespace Reelmoor
