#include "engine/render/Mesh.h"

#include "engine/render/View.h"
#include "engine/render/gl/Geometry.h"

#include <glm/gtc/packing.hpp>
#include <glm/gtx/hash.hpp>

#include <limits>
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

// A vertex without its joint, for what has none: the shader that draws it reads no joint.
struct StaticVertex {
    Vec3 position;
    std::uint32_t normalAndGlow, color;
};

std::unique_ptr<Geometry> Layout(bool jointed)
{
    using enum Geometry::Attribute::Type;
    static_assert(offsetof(StaticVertex, color) == offsetof(PackedVertex, color));
    const Geometry::Attribute position{Float, 3, offsetof(PackedVertex, position)},
        normalAndGlow{SignedUnitByte, 4, offsetof(PackedVertex, normalAndGlow)},
        color{UnitByte, 4, offsetof(PackedVertex, color)}, joint{Float, 1, offsetof(PackedVertex, joint)};
    if (!jointed)
        return std::make_unique<Geometry>(sizeof(StaticVertex), std::initializer_list{position, normalAndGlow, color});
    return std::make_unique<Geometry>(sizeof(PackedVertex),
                                      std::initializer_list{position, normalAndGlow, color, joint});
}

std::unique_ptr<Geometry> Upload(const std::vector<PackedVertex>& packed, const std::vector<std::uint32_t>& indices)
{
    auto geometry = Layout(true);
    geometry->Upload(std::as_bytes(std::span(packed)), indices);
    return geometry;
}

template <class T>
std::vector<std::byte> BytesOf(const std::vector<T>& items)
{
    const std::span bytes = std::as_bytes(std::span(items));
    return {bytes.begin(), bytes.end()};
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

// Scenery merged into one mesh reaches well outside the view where it is near. Cut into pieces, what lies outside
// need not be sent to the rasteriser, which would shade its vertices all the same.
constexpr float PieceSide = 6;
// A large prop would otherwise be cut at nearly every triangle, and its pieces would take more room than it saves.
constexpr std::uint32_t LeastPieceTriangles = 30, MostPieceTriangles = 600;
// A gap of fewer triangles than this between two pieces that show is drawn all the same: a draw call costs more.
constexpr std::size_t LeastSkippedTriangles = 60;
// Bounds that are moved, and planes taken from a matrix, are rounded.
constexpr float PieceSlack = 0.01f;

// Runs of triangles in the order given, each within a box of PieceSide once it has the least.
std::vector<Mesh::Piece> CutIntoPieces(std::span<const std::uint32_t> indices, std::size_t offset,
                                       const std::vector<PackedVertex>& vertices)
{
    std::vector<Mesh::Piece> pieces;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        Bounds triangle;
        for (std::size_t corner = 0; corner < 3; ++corner)
            triangle.Include(vertices[indices[first + corner]].position);
        if (!pieces.empty() && pieces.back().count / 3 < MostPieceTriangles) {
            Mesh::Piece& last = pieces.back();
            Bounds grown = last.bounds;
            grown.Include(triangle);
            if (const Vec3 size = grown.Size();
                last.count / 3 < LeastPieceTriangles || std::max({size.x, size.y, size.z}) <= PieceSide) {
                last.bounds = grown;
                last.count += 3;
                continue;
            }
        }
        pieces.push_back({std::uint32_t(offset + first), 3, triangle});
    }
    for (Mesh::Piece& piece : pieces)
        piece.bounds = {piece.bounds.min - PieceSlack, piece.bounds.max + PieceSlack};
    if (pieces.size() < 2)
        pieces.clear();
    pieces.shrink_to_fit();
    return pieces;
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

// Until it is uploaded, kept as it will be sent: without joints where there are none, and with 16-bit indices
// where they reach every vertex.
struct Mesh::Shared {
    bool jointed = false;
    std::vector<std::byte> vertices;
    std::vector<std::uint16_t> shortIndices;
    std::vector<std::uint32_t> indices;
    std::unique_ptr<Geometry> uploaded;

    void Keep(const std::vector<PackedVertex>& packed, std::vector<std::uint32_t> built)
    {
        if (jointed) {
            vertices = BytesOf(packed);
        } else {
            std::vector<StaticVertex> unjointed;
            unjointed.reserve(packed.size());
            for (const PackedVertex& vertex : packed)
                unjointed.push_back({vertex.position, vertex.normalAndGlow, vertex.color});
            vertices = BytesOf(unjointed);
        }
        if (packed.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t(1))
            shortIndices.assign(built.begin(), built.end());
        else
            indices = std::move(built);
    }

    void Upload()
    {
        uploaded = Layout(jointed);
        if (indices.empty())
            uploaded->Upload(vertices, shortIndices);
        else
            uploaded->Upload(vertices, indices);
        // Swapped out: assigning empty ones would keep the room.
        std::vector<std::byte>().swap(vertices);
        std::vector<std::uint16_t>().swap(shortIndices);
        std::vector<std::uint32_t>().swap(indices);
    }
};

std::vector<std::shared_ptr<const Mesh>> Mesh::MakeForDrawing(std::span<const MeshData> forms)
{
    Bounds bounds;
    for (const MeshData& form : forms)
        bounds.Include(form.ComputeBounds());

    const auto shared = std::make_shared<Shared>();
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::unordered_map<PackedVertex, std::uint32_t, VertexHash> placeOf;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (const MeshData& form : forms) {
        const auto mesh = std::make_shared<Mesh>(MeshData{});
        mesh->bounds = bounds;
        mesh->jointCount = CountJoints(form);
        mesh->shared = shared;
        mesh->firstShared = indices.size();
        mesh->sharedCount = form.indices.size();
        shared->jointed |= mesh->jointCount > 1;
        meshes.push_back(mesh);

        const std::vector<PackedVertex> packed = Pack(form.vertices);
        for (const std::uint32_t index : form.indices) {
            const auto [entry, isNew] = placeOf.try_emplace(packed[index], std::uint32_t(vertices.size()));
            if (isNew)
                vertices.push_back(packed[index]);
            indices.push_back(entry->second);
        }
        // A posed mesh leaves its pieces' bounds, and is drawn whole.
        if (mesh->jointCount == 1)
            mesh->pieces = CutIntoPieces(std::span(indices).subspan(mesh->firstShared), mesh->firstShared, vertices);
    }
    shared->Keep(vertices, std::move(indices));
    return meshes;
}

Mesh::Mesh(MeshData source) : data(std::move(source)), bounds(data.ComputeBounds()), jointCount(CountJoints(data))
{
    // Kept for as long as the mesh is: without the room that building it left over.
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
}

Mesh::~Mesh() = default;

const Geometry& Mesh::SharedGeometry() const
{
    if (!shared->uploaded)
        shared->Upload();
    return *shared->uploaded;
}

void Mesh::DrawSurface() const
{
    if (shared)
        return SharedGeometry().Draw(firstShared, sharedCount);
    if (!surface)
        surface = Upload(Pack(data.vertices), data.indices);
    surface->Draw();
}

void Mesh::DrawSurface(const Frustum& frustum, const Mat4& toWorld) const
{
    if (pieces.empty())
        return DrawSurface();
    const Geometry& geometry = SharedGeometry();
    std::size_t first = firstShared, end = firstShared; // of the run that is to be drawn
    for (const Piece& piece : pieces) {
        if (!frustum.Touches(piece.bounds.Transformed(toWorld)))
            continue;
        if (piece.firstIndex - end >= LeastSkippedTriangles * 3) {
            geometry.Draw(first, end - first);
            first = piece.firstIndex;
        }
        end = piece.firstIndex + piece.count;
    }
    geometry.Draw(first, end - first);
}

void Mesh::DrawHull() const
{
    if (!hull)
        hull = Upload(Pack(Smoothed(data).vertices), data.indices);
    hull->Draw();
}

} // namespace Reelmoor
