/*
 * Turns a Surface into a Model in two passes. The first measures the bounds of all faces, and the
 * second shades each face's corners by them and hands the polygon to the MeshWriter of its piece.
 * The writer with the empty name becomes the main mesh, and the others are matched to the
 * surface's pivots and become pieces.
 */
#include "art/mesh/Baking.h"

#include <algorithm>
#include <unordered_map>

namespace Reelmoor::kit {

namespace {

// Fills a mesh with polygons. Corners that are alike in every way, as on a smooth shape, share a vertex.
class MeshWriter {
public:
    void AddPolygon(std::span<const Vertex> corners)
    {
        // Cuts the polygon into a fan round its first corner, so it must be convex: corners 0 1 2
        // 3 give the triangles 0 1 2 and 0 2 3.
        const std::uint32_t first = IndexOf(corners[0]);
        for (std::size_t i = 2; i < corners.size(); ++i)
            mesh.indices.insert(mesh.indices.end(), {first, IndexOf(corners[i - 1]), IndexOf(corners[i])});
    }

    MeshData mesh;

private:
    std::uint32_t IndexOf(const Vertex& vertex)
    {
        // Normal, colour, glow and joint go into the key along with the position, so that corners
        // meeting at a hard edge or a colour border are told apart.
        const std::uint64_t look = HashPoint({vertex.glow, vertex.joint, 0}, vertex.color.Packed());
        const std::uint64_t key = HashPoint(vertex.position, HashPoint(vertex.normal, look));
        // The index offered is the one a new vertex would get, and a corner already known keeps
        // its old one.
        const auto [entry, isNew] = known.try_emplace(key, std::uint32_t(mesh.vertices.size()));
        if (isNew)
            mesh.vertices.push_back(vertex);
        return entry->second;
    }

    std::unordered_map<std::uint64_t, std::uint32_t> known;
};

Color ShadedColor(const Face& face, const Corner& corner, const Bounds& bounds, float shade)
{
    // With a shade of 0.18, a face at the very foot that looks straight down is multiplied by 0.82
    // and an upright one there by 0.892. A glow of 1 cancels the darkening.
    const float lowness = 1 - InverseLerp(bounds.min.y, bounds.max.y, corner.position.y);
    const float hidden = 0.6f * lowness + 0.4f * std::max(-corner.normal.y, 0.f);
    const Color color = corner.color.Shaded(face.tone * (1 - shade * hidden * (1 - face.glow)));
    // A tone above 1 can push a channel past its range, hence the clamping. Alpha passes through
    // unchanged, because sheer parts are marked by an alpha of 0.
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), color.a};
}

} // namespace

Model Bake(const Surface& surface, float shade, std::span<const std::string> joints)
{
    // Pieces count towards the bounds, so the shading runs on evenly from the body into a lid or a
    // wing.
    Bounds bounds;
    for (const Face& face : surface.faces)
        for (const Corner& corner : face.corners)
            bounds.Include(corner.position);

    std::map<std::string, MeshWriter> writers;
    std::vector<Vertex> polygon;
    for (const Face& face : surface.faces) {
        const auto found = std::ranges::find(joints, face.joint);
        // A face without a listed joint falls to index 0. The index is stored in eight bits, which
        // leaves room for 256 joints.
        const auto joint = std::uint8_t(found == joints.end() ? 0 : found - joints.begin());
        polygon.clear();
        for (const Corner& corner : face.corners)
            polygon.push_back(
                {corner.position, corner.normal, ShadedColor(face, corner, bounds, shade), face.glow, joint});
        writers[face.piece].AddPolygon(polygon);
    }

    Model model{.mesh = std::move(writers[""].mesh), .anchors = surface.anchors};
    model.mesh.vertices.shrink_to_fit();
    for (const ModelAnchor& pivot : surface.pivots) {
        // Copies of a piece that share a name move as one, about the first one's pivot.
        if (const auto writer = writers.extract(pivot.name)) {
            ModelPiece& piece = model.pieces.emplace_back(ModelPiece{pivot.name, pivot.position});
            // Moves the piece so that its pivot lies at the origin, about which it will turn.
            // Model::Whole adds the pivot back.
            piece.mesh.Append(writer.mapped().mesh, Compose(-pivot.position));
        }
    }
    return model;
}

} // namespace Reelmoor::kit
