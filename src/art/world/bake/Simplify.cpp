/*
 * Makes lighter versions of a mesh, for distances at which its full detail is wasted. Silhouette
 * slices the mesh at rising heights, turns each slice into a four-cornered ring and joins
 * neighbouring rings with triangles in the main colour between them. WithoutTrimmings keeps the
 * original triangles but drops small faces and low undersides. Both measure heights from y = 0, so
 * the mesh should stand there.
 */
#include "art/world/bake/Simplify.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace Reelmoor {
namespace {

constexpr float bandHeight = 3;
constexpr int fewestBands = 2, mostBands = 7;

// The box around the mesh's cross-section at a height.
Bounds SectionAt(const MeshData& mesh, float height)
{
    Bounds section;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const Vec3 from = mesh.vertices[mesh.indices[i]].position;
        const Vec3 to = mesh.vertices[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]].position;
        // An edge counts only if one end is below the height and the other isn't. Level edges
        // never pass, so the interpolation doesn't divide by zero.
        if ((from.y < height) != (to.y < height))
            section.Include(Lerp(from, to, InverseLerp(from.y, to.y, height)));
    }
    // With nothing at this height the section is a single point on the axis, and its ring shrinks
    // to that point.
    return section.IsEmpty() ? Bounds::Around({0, height, 0}, Vec3(0)) : section;
}

// The colour that covers most of what lies between two heights. A mean would turn stripes to mud.
Color ColorBetween(const MeshData& mesh, float bottom, float top)
{
    constexpr float levels = 3;
    std::map<std::array<int, 3>, Color> sums; // of like colours, weighted by area
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& first = mesh.vertices[mesh.indices[i]];
        const Vec3 a = first.position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        const auto [low, high] = std::minmax({a.y, b.y, c.y});
        // The part of the triangle's height that lies in the band: one from 0 to 4 has about a
        // quarter in a band from 3 to 6. The small addend avoids a division by zero for level
        // triangles, which get a share of 0 and are skipped.
        const float share = (std::min(high, top) - std::max(low, bottom)) / (high - low + 1e-3f);
        if (share <= 0)
            continue;
        const Color color = first.color.WithAlpha(1), level = color.Shaded(levels);
        Color& sum = sums.try_emplace({int(level.r), int(level.g), int(level.b)}, colors::Clear).first->second;
        // Each colour goes in with an alpha of 1, so the sum's alpha is its total weight. That
        // picks the winner below, and dividing by it gives the mean of the like colours. The cross
        // product is twice the area, which cancels out.
        sum = sum + color * (share * glm::length(glm::cross(b - a, c - a)));
    }
    Color most = colors::Clear;
    for (const auto& [level, sum] : sums)
        most = sum.a > most.a ? sum : most;
    return most.a > 0 ? most * (1 / most.a) : colors::Gray;
}

std::array<Vec3, 4> Ring(const Bounds& section)
{
    constexpr float rounding = 0.85f; // a box around something round is bigger than it
    const Vec3 center = section.Center(), half = Flattened(section.Size()) * (rounding / 2);
    const Vec3 across{half.x, 0, -half.z};
    // The corners run around the box in order, so that corner n and n + 1 always bound one side.
    // Silhouette pairs rings by these indices.
    return {center - half, center - across, center + half, center + across};
}

// For each triangle, the area of its face: the run of triangles that share their vertices.
std::vector<float> FaceAreas(const MeshData& mesh)
{
    std::vector<float> areas;
    std::uint32_t lastVertex = 0;
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto [low, high] = std::minmax({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
        // A triangle whose lowest index is beyond all seen so far begins a new face, and the
        // finished area is written to every triangle before it. After 0,1,2 and 0,2,3, the
        // triangle 4,5,6 gives the first two the area of their whole quad. This needs faces laid
        // out one after another with vertices of their own.
        if (low > lastVertex)
            areas.resize(i / 3, std::exchange(area, 0));
        lastVertex = std::max(lastVertex, high);
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    areas.resize(mesh.TriangleCount(), area);
    return areas;
}

} // namespace

MeshData Silhouette(const MeshData& mesh)
{
    const float height = mesh.ComputeBounds().max.y * 0.99f;
    // A height of 10 gives 3 bands, 1 is raised to 2 and 40 is held to 7, which makes 6 * 8 + 4 =
    // 52 triangles.
    const int bands = std::clamp(int(height / bandHeight), fewestBands, mostBands);
    MeshData silhouette;
    std::array<Vec3, 4> below = Ring(SectionAt(mesh, 0.1f));
    for (int band = 1; band <= bands; ++band) {
        const float top = height * float(band) / float(bands);
        const std::array<Vec3, 4> above = Ring(SectionAt(mesh, top));
        const Color color = ColorBetween(mesh, below[0].y, top);
        for (std::size_t side = 0; side < 4; ++side) {
            const std::size_t next = (side + 1) % 4;
            silhouette.AddTriangle(below[side], below[next], above[next], color);
            if (band < bands)
                silhouette.AddTriangle(below[side], above[next], above[side], color);
        }
        below = above;
    }
    return silhouette;
}

MeshData WithoutTrimmings(const MeshData& mesh, float area)
{
    constexpr float facingDown = -0.95f, eyeLevel = 4;
    constexpr std::size_t nothingToSpare = 80;
    if (mesh.TriangleCount() <= nothingToSpare)
        return mesh;
    const std::vector<float> faceAreas = FaceAreas(mesh);
    MeshData kept;
    std::map<std::uint32_t, std::uint32_t> keptAs;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& first = mesh.vertices[mesh.indices[i]];
        // Faces are judged by their whole area, so the triangles of a large face stay together.
        // Undersides go only below eye level, since higher ones can be seen from beneath.
        if (faceAreas[i / 3] < area || (first.normal.y < facingDown && first.position.y < eyeLevel))
            continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // Vertices are renumbered in the order they are first kept, and shared corners stay
            // shared.
            const auto [entry, isNew] = keptAs.try_emplace(mesh.indices[corner], std::uint32_t(kept.vertices.size()));
            if (isNew)
                kept.vertices.push_back(mesh.vertices[entry->first]);
            kept.indices.push_back(entry->second);
        }
    }
    return kept;
}

} // namespace Reelmoor
