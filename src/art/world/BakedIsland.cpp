/*
 * Turns an island's layout into what the running game needs: merged scenery, a far-off form,
 * collision shapes, a navigation mesh and a chart of sea depths. BakeIsland makes the walked
 * ground and the obstacles first, since navigation and collision both use them. Navigation is then
 * baked on a second thread while the calling thread does the rest. Both threads only read the
 * layout, which is moved into the result once the second has finished.
 */
#include "art/world/BakedIsland.h"

#include "art/terrain/SeaLevel.h"
#include "engine/physics/CollisionMesh.h"

#include <future>
#include <map>

namespace Reelmoor {
namespace {

constexpr float chunkSide = 56;
constexpr float distantFacetSide = 7.5f;

// Sorts triangles into the squares of a grid.
class ChunkGrid {
public:
    // Rounding centres the squares on multiples of 56, so x from -28 to 28 falls in cell 0 and x =
    // 30 in cell 1. Kinds seen to the horizon share the island meshes, as the ground does; only
    // close ones are kept apart.
    MeshData& At(Vec3 position, Sight sight)
    {
        const glm::ivec2 cell(glm::round(Plan(position) / chunkSide));
        return meshes[{sight == Sight::close ? Sight::close : Sight::island, cell.x, cell.y}];
    }

    // Callable only on an rvalue, because it moves the meshes out and leaves the grid spent.
    std::vector<SceneryChunk> Finish() &&
    {
        std::vector<SceneryChunk> chunks;
        for (auto& [key, mesh] : meshes)
            chunks.push_back({Mesh::Make(std::move(mesh)), std::get<Sight>(key)});
        return chunks;
    }

private:
    std::map<std::tuple<Sight, int, int>, MeshData> meshes;
};

std::vector<SceneryChunk> MergeScenery(const IslandLayout& layout)
{
    ChunkGrid grid;
    std::vector<GroundShade> shades;
    for (const Prop& prop : layout.props) {
        // A prop goes whole into the square of its position, even where it overhangs the next one.
        grid.At(prop.pose.position, prop.kind->sight).Append(prop.kind->mesh, prop.pose.Matrix(prop.scale));
        if (prop.kind->shade > 0)
            shades.push_back({Plan(prop.pose.position), prop.kind->shade * prop.scale});
    }

    MeshData ground = layout.paint.Paint(layout.terrain.FacetsAbove(SeaLevel - Sea::OpenDepth));
    // Shading comes before the split, while the ground is still one mesh, so a shade can cross
    // from one square to another.
    ShadeGround(ground, shades);
    for (std::size_t i = 0; i < ground.indices.size(); i += 3) {
        // The first corner decides the square for the whole triangle, so none is torn or drawn
        // twice.
        MeshData& chunk = grid.At(ground.vertices[ground.indices[i]].position, Sight::island);
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // Each corner gets a vertex of its own, numbered from what the chunk already holds:
            // after 120 vertices a triangle takes 120, 121 and 122.
            chunk.indices.push_back(std::uint32_t(chunk.vertices.size()));
            chunk.vertices.push_back(ground.vertices[ground.indices[corner]]);
        }
    }
    return std::move(grid).Finish();
}

MeshData DistantForm(const IslandLayout& layout)
{
    const Terrain coarse(layout.landform, distantFacetSide);
    MeshData form = layout.paint.PaintRoughly(coarse.FacetsAbove(SwimLevel));
    for (const Prop& prop : layout.props)
        form.Append(prop.kind->distantMesh, prop.pose.Matrix(prop.scale));
    return form;
}

MeshData SolidsOf(const IslandLayout& layout, SolidRole role)
{
    MeshData mesh;
    for (const Solid& solid : layout.solids)
        if (solid.role == role)
            solid.AppendTo(mesh);
    return mesh;
}

MeshData WalkedGround(const IslandLayout& layout)
{
    MeshData ground = SolidsOf(layout, SolidRole::ground);
    // Goes 1 below SwimLevel so that the ground carries on under the surface one swims on. The
    // colour does not matter, as this mesh is only cooked and baked.
    for (const auto& [a, b, c] : layout.terrain.FacetsAbove(SwimLevel - 1))
        ground.AddTriangle(a, b, c, colors::White);
    return ground;
}

std::shared_ptr<const NavMesh> BakeNavigation(const IslandLayout& layout, const MeshData& ground,
                                              const MeshData& obstacles)
{
    constexpr float cellSize = 0.4f;
    MeshData geometry;
    // Ground, obstacles, links and the starting point all go from island space into world space,
    // and have to stay in step.
    geometry.Append(ground, layout.origin.Matrix());
    geometry.Append(obstacles, layout.origin.Matrix());
    std::vector<NavLink> links;
    for (const NavLink& link : layout.links)
        links.push_back({layout.origin * link.from, layout.origin * link.to, link.bothWays});
    return NavMesh::Bake(geometry, links,
                         {.cellSize = cellSize,
                          .minHeight = SeaLevel,
                          .reachableFrom = layout.origin * layout.PlaceNamed("FishBuyer").pose.position});
}

SeaChart ChartSea(const IslandLayout& layout)
{
    constexpr float spacing = 1.5f;
    const Bounds waters =
        Bounds{Raised(layout.landform.Min(), 0), Raised(layout.landform.Max(), 0)}.Transformed(layout.origin.Matrix());
    // The 2 extra samples make up for the rounding down, so the last one reaches past the far
    // edge: 100 across gives 68 samples, which span 100.5.
    const glm::ivec2 samples(Plan(waters.Size()) / spacing + 2.f);
    SeaChart chart{Plan(waters.min), spacing, samples.x, samples.y, {}};
    const Mat4 toIsland = glm::inverse(layout.origin.Matrix());
    for (int row = 0; row < chart.rows; ++row) {
        for (int column = 0; column < chart.columns; ++column) {
            const Vec3 point = TransformPoint(toIsland, Raised(chart.origin + Vec2(column, row) * spacing, 0));
            // Depths are stored row by row, positive under water and negative on land.
            chart.depths.push_back(SeaLevel - layout.terrain.HeightAt(Plan(point)));
        }
    }
    return chart;
}

} // namespace

BakedIsland BakeIsland(IslandLayout layout)
{
    const MeshData ground = WalkedGround(layout), obstacles = SolidsOf(layout, SolidRole::obstacle);
    auto navigation = std::async(std::launch::async, [&] { return BakeNavigation(layout, ground, obstacles); });
    std::vector<SceneryChunk> chunks = MergeScenery(layout);
    auto distantForm = Mesh::Make(DistantForm(layout));
    SeaChart chart = ChartSea(layout);
    auto groundShape = CollisionMesh::Cook(ground), obstacleShape = CollisionMesh::Cook(obstacles);
    // Moving the layout any earlier would pull it from under the other thread. An error from that
    // thread is thrown by get() below.
    navigation.wait(); // it reads the layout
    return {std::move(layout),        std::move(chunks), std::move(distantForm), std::move(groundShape),
            std::move(obstacleShape), navigation.get(),  std::move(chart)};
}

} // namespace Reelmoor
