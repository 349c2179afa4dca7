#include "engine/render/Mesh.h"

#include "engine/render/gl/Geometry.h"

#include <glm/gtc/packing.hpp>
#include <glm/gtx/hash.hpp>

#include <unordered_map>

namespace Reelmoor {
namespace {

struct PackedVertex {
    Vec3 position;
    std::uint32_t normalAndGlow, color;
    float joint;
};

std::unique_ptr<Geometry> Upload(const MeshData& data)
{
    std::vector<PackedVertex> packed;
    packed.reserve(data.vertices.size());
    for (const Vertex& vertex : data.vertices)
        packed.push_back({vertex.position, glm::packSnorm4x8(Vec4(vertex.normal, vertex.glow)), vertex.color.Packed(),
                          float(vertex.joint)});
    using enum Geometry::Attribute::Type;
    auto geometry = std::make_unique<Geometry>(
        Geometry(sizeof(PackedVertex), {{Float, 3, offsetof(PackedVertex, position)},
                                        {SignedUnitByte, 4, offsetof(PackedVertex, normalAndGlow)},
                                        {UnitByte, 4, offsetof(PackedVertex, color)},
                                        {Float, 1, offsetof(PackedVertex, joint)}}));
    geometry->Upload(std::as_bytes(std::span(packed)), data.indices);
    return geometry;
}

MeshData Smoothed(MeshData data)
{
    const auto cell = [](const Vertex& vertex) { return glm::ivec3(glm::round(vertex.position * 1000.f)); };
    std::unordered_map<glm::ivec3, Vec3> sums;
    for (const Vertex& vertex : data.vertices)
        sums[cell(vertex)] += vertex.normal;
    for (Vertex& vertex : data.vertices)
        vertex.normal = Normalized(sums[cell(vertex)]);
    return data;
}

} // namespace

Mesh::Mesh(MeshData source) : data(std::move(source)), bounds(data.ComputeBounds())
{
    for (const Vertex& vertex : data.vertices)
        jointCount = std::max(jointCount, vertex.joint + 1);
    if (jointCount > MaxJoints)
        throw std::invalid_argument("a mesh has too many joints");
}

Mesh::~Mesh() = default;

const Geometry& Mesh::Surface() const
{
    if (!surface)
        surface = Upload(data);
    return *surface;
}

const Geometry& Mesh::Hull() const
{
    if (!hull)
        hull = Upload(Smoothed(data));
    return *hull;
}

} // namespace Reelmoor
