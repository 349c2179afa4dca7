/*
 * Cuts an island into squares and merges the ground and props of each into one mesh per level of
 * detail. MergeScenery sorts the layout into squares, paints and shades their ground, then adds
 * the props at each detail and gives every mesh its range of distances. DistantForm works apart
 * from this and makes one coarse mesh of the whole island. Squares point at the layout's props, so
 * the layout must stay put while they are in use.
 */
#include "art/world/bake/SceneryChunks.h"

#include "art/terrain/SeaLevel.h"
#include "engine/render/Sea.h"

#include <limits>
#include <map>

namespace Reelmoor {
namespace {

constexpr float largestSide = 96, smallestSide = 24;
constexpr std::size_t mostTriangles = 4200;
constexpr float distantFacetSide = 9, treeRadius = 2.5f;
// Where each Detail begins and ends.
constexpr std::array<float, DetailCount + 1> ranges{0, 22, 56, std::numeric_limits<float>::infinity()};

struct Square {
    std::vector<Terrain::Facet> facets;
    std::vector<const Prop*> props;
};

// Counts props at their nearest detail.
std::size_t TrianglesOf(const Square& square)
{
    std::size_t triangles = square.facets.size() * 2; // paint cuts them up
    for (const Prop* prop : square.props)
        triangles += prop->kind->details[0].TriangleCount();
    return triangles;
}

// Busy ground gets small squares, which cull closely, and open ground large ones, which save draw calls.
void Divide(const Square& whole, float side, std::vector<Square>& squares)
{
    std::map<std::pair<int, int>, Square> parts;
    const auto partAt = [&](Vec3 position) -> Square& {
        // Rounding down keeps the cells on either side of zero apart: with a side of 96, x = -10
        // falls in cell -1, where a plain cast would give 0. A facet goes whole to the cell of its
        // first corner, so it may stick out of its square.
        const glm::ivec2 cell(glm::floor(Plan(position) / side));
        return parts[{cell.x, cell.y}];
    };
    for (const Terrain::Facet& facet : whole.facets)
        partAt(facet[0]).facets.push_back(facet);
    for (const Prop* prop : whole.props)
        partAt(prop->pose.position).props.push_back(prop);
    for (auto& [cell, part] : parts) {
        // Sides go 96, 48, 24. At 24 a square is kept however many triangles it has, which ends
        // the recursion.
        if (side > smallestSide && TrianglesOf(part) > mostTriangles)
            Divide(part, side / 2, squares);
        else
            squares.push_back(std::move(part));
    }
}

std::vector<Square> SortIntoSquares(const IslandLayout& layout)
{
    Square island{layout.terrain.FacetsAbove(SeaLevel - Sea::OpenDepth), {}};
    for (const Prop& prop : layout.props)
        island.props.push_back(&prop);
    std::vector<Square> squares;
    Divide(island, largestSide, squares);
    return squares;
}

std::vector<Bounds> SheerPartsOf(const Square& square)
{
    std::vector<Bounds> parts;
    for (const Prop* prop : square.props)
        if (!prop->kind->sheerBounds.IsEmpty())
            parts.push_back(prop->kind->sheerBounds.Transformed(prop->pose.Matrix(prop->scale)));
    return parts;
}

} // namespace

std::vector<SceneryChunk> MergeScenery(const IslandLayout& layout)
{
    // Shades are gathered from the whole island, so a prop also darkens ground that belongs to a
    // neighbouring square.
    std::vector<GroundShade> shades;
    for (const Prop& prop : layout.props)
        if (prop.kind->shade > 0)
            shades.push_back({Plan(prop.pose.position), prop.kind->shade * prop.scale});

    std::vector<SceneryChunk> chunks;
    for (const Square& square : SortIntoSquares(layout)) {
        MeshData ground = layout.paint.Paint(square.facets);
        ShadeGround(ground, shades);
        std::array<MeshData, DetailCount> meshes;
        meshes.fill(ground);
        for (std::size_t detail = 0; detail < DetailCount; ++detail)
            for (const Prop* prop : square.props)
                meshes[detail].Append(prop->kind->details[detail], prop->pose.Matrix(prop->scale));
        // Distance is measured to the bounds, so all must have the same or the square would blink between them.
        const auto forms = Mesh::MakeForDrawing(meshes);
        // Neighbouring details share a limit: the first is drawn from 0 to 22, the next from 22 to
        // 56. Sheer parts go with the nearest only.
        for (std::size_t detail = 0; detail < DetailCount; ++detail)
            if (!meshes[detail].indices.empty())
                chunks.push_back({forms[detail], ranges[detail], ranges[detail + 1],
                                  detail == 0 ? SheerPartsOf(square) : std::vector<Bounds>()});
    }
    return chunks;
}

MeshData DistantForm(const IslandLayout& layout)
{
    const Terrain coarse(layout.landform, distantFacetSide);
    MeshData form = layout.paint.PaintRoughly(coarse.FacetsAbove(SwimLevel));
    // From that far, every other tree makes as good a wood.
    int trees = 0;
    // Only props of radius 2.5 or less are counted, because the larger ones pass before the
    // counter is reached. The first small one is dropped, the second kept, and so on.
    for (const Prop& prop : layout.props)
        if (!prop.kind->silhouette.indices.empty() && (prop.kind->radius > treeRadius || ++trees % 2 == 0))
            form.Append(prop.kind->silhouette, prop.pose.Matrix(prop.scale));
    return form;
}

} // namespace Reelmoor
