/*
 * Bakes a planned island into the meshes, collision shapes, navigation and sea chart that a scene
 * is later built from. BakeIsland holds the layout and lends it read-only to each step; the walked
 * ground and the obstacles are gathered once and serve both navigation and colliders. Those meshes
 * stay in the island's own space, while navigation and chart are carried into the world's by
 * layout.origin.
 */
#include "art/world/bake/BakedIsland.h"

#include "art/terrain/SeaLevel.h"
#include "engine/physics/CollisionMesh.h"

namespace Reelmoor {
namespace {

MeshData SolidsOf(const IslandLayout& layout, SolidRole role)
{
    MeshData mesh;
    for (const Solid& solid : layout.solids)
        if (solid.role == role)
            solid.AppendTo(mesh);
    return mesh;
}

// Works from the props' own solids, each moved by its prop's pose and scale. Sheer kinds are left
// out, so they don't stop the camera.
MeshData Walls(const IslandLayout& layout)
{
    MeshData mesh;
    for (const Prop& prop : layout.props)
        for (const Solid& solid : prop.kind->solids)
            if (solid.role == SolidRole::obstacle && !prop.kind->isSheer)
                solid.PlacedAt(prop.pose, prop.scale).AppendTo(mesh);
    return mesh;
}

MeshData WalkedGround(const IslandLayout& layout)
{
    MeshData ground = SolidsOf(layout, SolidRole::ground);
    for (const auto& [a, b, c] : layout.terrain.FacetsAbove(SwimLevel - 1))
        ground.AddTriangle(a, b, c, colors::White);
    return ground;
}

std::shared_ptr<const NavMesh> BakeNavigation(const IslandLayout& layout, const MeshData& ground,
                                              const MeshData& obstacles)
{
    constexpr float cellSize = 0.4f;
    MeshData geometry;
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
    // The cast rounds down, and the 2 makes up for it so that the last sample reaches the far
    // edge. Waters 100 wide give 68 samples, the last at 67 * 1.5 = 100.5; adding only 1 would end
    // at 99.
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
    auto navigation = BakeNavigation(layout, ground, obstacles);
    std::vector<SceneryChunk> chunks = MergeScenery(layout);
    const MeshData walls = Walls(layout);
    auto distantForm = Mesh::MakeForDrawing(std::array{DistantForm(layout)}).front();
    SeaChart chart = ChartSea(layout);
    // The layout is moved from here on, so whatever reads it must come before.
    return {std::move(layout),
            std::move(chunks),
            std::move(distantForm),
            CollisionMesh::Cook(ground),
            CollisionMesh::Cook(obstacles),
            walls.indices.empty() ? nullptr : CollisionMesh::Cook(walls),
            std::move(navigation),
            std::move(chart)};
}

} // namespace Reelmoor
