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

std::vector<PackedVertex> Pack(const std::vector<Vertex>& vertices)
{
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        packed.push_back({vertex.position, glm::packSnorm4x8(Vec4(vertex.normal, vertex.glow)), vertex.color.Packed(),
                          float(vertex.joint)});
    return packed;
}

std::unique_ptr<Geometry> Upload(const std::vector<PackedVertex>& packed, const std::vector<std::uint32_t>& indices)
{
    using enum Geometry::Attribute::Type;
    auto geometry = std::make_unique<Geometry>(
        Geometry(sizeof(PackedVertex), {{Float, 3, offsetof(PackedVertex, position)},
                                        {SignedUnitByte, 4, offsetof(PackedVertex, normalAndGlow)},
                                        {UnitByte, 4, offsetof(PackedVertex, color)},
                                        {Float, 1, offsetof(PackedVertex, joint)}}));
    geometry->Upload(std::as_bytes(std::span(packed)), indices);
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

struct Mesh::Packed {
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
};

std::shared_ptr<const Mesh> Mesh::MakeForDrawing(const MeshData& data, const Bounds& bounds)
{
    auto mesh = std::make_shared<Mesh>(MeshData{});
    mesh->bounds = bounds;
    mesh->packed = std::make_unique<Packed>(Packed{Pack(data.vertices), data.indices});
    return mesh;
}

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
        surface = packed ? Upload(packed->vertices, packed->indices) : Upload(Pack(data.vertices), data.indices);
    packed.reset();
    return *surface;
}

const Geometry& Mesh::Hull() const
{
    if (!hull)
        hull = Upload(Pack(Smoothed(data).vertices), data.indices);
    return *hull;
}

} // namespace Reelmoor
