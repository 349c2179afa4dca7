/*
 * Builds and merges indexed triangle lists by appending to both vectors, so that indices already
 * stored stay valid. Bounds are worked out afresh from the vertices at each call.
 */
#include "engine/render/MeshData.h"

namespace Reelmoor {

Bounds MeshData::ComputeBounds() const
{
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.Include(vertex.position);
    return bounds;
}

void MeshData::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color, float glow)
{
    const Vec3 facing = glm::cross(b - a, c - a);
    const float length = glm::length(facing);
    for (const Vec3& corner : {a, b, c}) {
        indices.push_back(std::uint32_t(vertices.size()));
        // A triangle without area has no direction, so its normal is up rather than the result of
        // a division by zero.
        vertices.push_back({corner, length > 0 ? facing / length : axis::Up, color, glow});
    }
}

void MeshData::Append(const MeshData& other, const Mat4& transform)
{
    // Taken before any vertex is added: with 10 vertices here, the other mesh's index 2 becomes
    // 12.
    const auto first = std::uint32_t(vertices.size());
    const glm::mat3 basis(transform);
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(basis));
    for (Vertex vertex : other.vertices) {
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so 0, 1, 2 is stored as 0, 2, 1.
    const bool mirrored = glm::determinant(basis) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

} // namespace Reelmoor
