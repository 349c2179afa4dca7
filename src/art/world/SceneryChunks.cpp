/*
 * Cuts an island into squares and merges each square's ground and props into one mesh for every
 * level of detail, each with the distances it is shown between. SortIntoSquares deals out the
 * facets and props, and MergeScenery paints, shades and merges them. DistantForm makes a single
 * rough mesh of the whole island instead.
 */
#include "art/world/SceneryChunks.h"

#include "art/terrain/SeaLevel.h"
#include "engine/render/Sea.h"

#include <limits>
#include <map>

namespace Reelmoor {
namespace {

constexpr float squareSide = 40;
constexpr float distantFacetSide = 8, treeRadius = 2.5f;
// Where each Detail begins and ends.
constexpr std::array<float, DetailCount + 1> ranges{0, 24, 60, std::numeric_limits<float>::infinity()};

// The props are pointers into the layout, which must outlive the squares.
struct Square {
    std::vector<Terrain::Facet> facets;
    std::vector<const Prop*> props;
};

std::map<std::pair<int, int>, Square> SortIntoSquares(const IslandLayout& layout)
{
    std::map<std::pair<int, int>, Square> squares;
    const auto squareAt = [&](Vec3 position) -> Square& {
        const glm::ivec2 cell(glm::round(Plan(position) / squareSide));
        return squares[{cell.x, cell.y}];
    };
    // A facet belongs to the square of its first corner, so it is never in two.
    for (const Terrain::Facet& facet : layout.terrain.FacetsAbove(SeaLevel - Sea::OpenDepth))
        squareAt(facet[0]).facets.push_back(facet);
    for (const Prop& prop : layout.props)
        squareAt(prop.pose.position).props.push_back(&prop);
    return squares;
}

} // namespace

std::vector<SceneryChunk> MergeScenery(const IslandLayout& layout)
{
    std::vector<GroundShade> shades;
    for (const Prop& prop : layout.props)
        if (prop.kind->shade > 0)
            shades.push_back({Plan(prop.pose.position), prop.kind->shade * prop.scale});

    std::vector<SceneryChunk> chunks;
    for (const auto& [cell, square] : SortIntoSquares(layout)) {
        MeshData ground = layout.paint.Paint(square.facets);
        // Every square gets the shades of the whole island, so that of a tree near a border falls
        // on both sides of it.
        ShadeGround(ground, shades);
        std::array<MeshData, DetailCount> meshes;
        // The ground is the same at each detail; only the props differ.
        meshes.fill(ground);
        Bounds bounds;
        for (std::size_t detail = 0; detail < DetailCount; ++detail) {
            for (const Prop* prop : square.props)
                meshes[detail].Append(prop->kind->details[detail], prop->pose.Matrix(prop->scale));
            bounds.Include(meshes[detail].ComputeBounds());
        }
        // A second loop, because the bounds must have taken in every detail before the first mesh
        // is finished.
        for (std::size_t detail = 0; detail < DetailCount; ++detail) {
            if (meshes[detail].indices.empty())
                continue;
            // Distance is measured to a mesh's bounds. Two spare corners make them agree, so no square ever blinks.
            meshes[detail].vertices.insert(meshes[detail].vertices.end(), {{bounds.min}, {bounds.max}});
            meshes[detail].vertices.shrink_to_fit();
            // Neighbouring entries of `ranges` bound a detail: the second, for one, shows from 24
            // to 60.
            chunks.push_back({Mesh::Make(std::move(meshes[detail])), ranges[detail], ranges[detail + 1]});
        }
    }
    return chunks;
}

MeshData DistantForm(const IslandLayout& layout)
{
    const Terrain coarse(layout.landform, distantFacetSide);
    MeshData form = layout.paint.PaintRoughly(coarse.FacetsAbove(SwimLevel));
    // From that far, every other tree makes as good a wood.
    int trees = 0;
    // Only small props with a silhouette are counted, and the even ones kept: of seven, the
    // second, fourth and sixth.
    for (const Prop& prop : layout.props)
        if (!prop.kind->silhouette.indices.empty() && (prop.kind->radius > treeRadius || ++trees % 2 == 0))
            form.Append(prop.kind->silhouette, prop.pose.Matrix(prop.scale));
    return form;
}

} // namespace Reelmoor
