#include "engine/render/Mesh.h"

#include "engine/render/gl/Geometry.h"

#include <glm/gtc/packing.hpp>
#include <glm/gtx/hash.hpp>

#include <string_view>
#include <unordered_map>
#include <utility>

namespace Reelmoor {
namespace {

struct PackedVertex {
    Vec3 position;
    std::uint32_t normalAndGlow, color;
    float joint;

    bool operator==(const PackedVertex&) const = default;
};

struct VertexHash {
    std::size_t operator()(const PackedVertex& vertex) const
    {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&vertex), sizeof vertex});
    }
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

int CountJoints(const MeshData& data)
{
    int count = 1;
    for (const Vertex& vertex : data.vertices)
        count = std::max(count, vertex.joint + 1);
    if (count > Mesh::MaxJoints)
        throw std::invalid_argument("a mesh has too many joints");
    return count;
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

struct Mesh::Shared {
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::unique_ptr<Geometry> uploaded;
};

std::vector<std::shared_ptr<const Mesh>> Mesh::MakeForDrawing(std::span<const MeshData> forms)
{
    Bounds bounds;
    for (const MeshData& form : forms)
        bounds.Include(form.ComputeBounds());

    const auto shared = std::make_shared<Shared>();
    std::unordered_map<PackedVertex, std::uint32_t, VertexHash> placeOf;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (const MeshData& form : forms) {
        const auto mesh = std::make_shared<Mesh>(MeshData{});
        mesh->bounds = bounds;
        mesh->jointCount = CountJoints(form);
        mesh->shared = shared;
        mesh->firstShared = shared->indices.size();
        mesh->sharedCount = form.indices.size();
        meshes.push_back(mesh);

        const std::vector<PackedVertex> packed = Pack(form.vertices);
        for (const std::uint32_t index : form.indices) {
            const auto [entry, isNew] = placeOf.try_emplace(packed[index], std::uint32_t(shared->vertices.size()));
            if (isNew)
                shared->vertices.push_back(packed[index]);
            shared->indices.push_back(entry->second);
        }
    }
    shared->vertices.shrink_to_fit();
    shared->indices.shrink_to_fit();
    return meshes;
}

Mesh::Mesh(MeshData source) : data(std::move(source)), bounds(data.ComputeBounds()), jointCount(CountJoints(data)) {}

Mesh::~Mesh() = default;

void Mesh::DrawSurface() const
{
    if (shared) {
        if (!shared->uploaded)
            shared->uploaded = Upload(std::exchange(shared->vertices, {}), std::exchange(shared->indices, {}));
        return shared->uploaded->Draw(firstShared, sharedCount);
    }
    if (!surface)
        surface = Upload(Pack(data.vertices), data.indices);
    surface->Draw();
}

void Mesh::DrawHull() const
{
    if (!hull)
        hull = Upload(Pack(Smoothed(data).vertices), data.indices);
    hull->Draw();
}

} // namespace Reelmoor
