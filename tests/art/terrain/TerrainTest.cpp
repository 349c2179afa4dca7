/*
 * Checks the shape and the paint of a terrain built from one small recipe, without starting the
 * engine. Heights are compared with values that follow from the recipe, and painted triangles are
 * summed as areas seen from above.
 */
#include "art/terrain/Landform.h"
#include "art/terrain/SeaLevel.h"
#include "art/terrain/TerrainPaint.h"
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

namespace Reelmoor {
namespace {

Terrain RoundIsland()
{
    const JsonNode recipe = JsonNode::Parse(R"({
        "land": 3,
        "coasts": [{"at": [0, 0], "radius": 60}],
        "hills": [{"at": [0, -20], "radius": 20, "height": 12}],
        "levels": [{"at": [0, -20], "radius": 8, "height": 9},
                   {"along": [[-20, 20], [20, 20]], "radius": 6, "height": 4, "endHeight": 8}]})",
                                            "island");
    return Terrain(Landform(recipe), 3);
}

TEST(Terrain, RisesGentlyOutOfTheSeaToItsLevels)
{
    const Terrain terrain = RoundIsland();
    // The coast has radius 60 around the origin, so this point is on the shoreline.
    EXPECT_NEAR(terrain.HeightAt({60, 0}), SeaLevel, 0.05f);
    EXPECT_EQ(terrain.HeightAt({300, 0}), SeaFloor);
    EXPECT_NEAR(terrain.HeightAt({2, -22}), 9, 0.001f) << "a level cuts the top off a hill";
    // The ramp runs from x -20 to 20, so x 10 is 30 / 40 of the way: 4 + 0.75 x 4 = 7.
    EXPECT_NEAR(terrain.HeightAt({10, 20}), 7, 0.05f) << "three quarters up the ramp";
    for (float x = 45; x < 66; x += 0.5f)
        EXPECT_LT(terrain.SlopeAt({x, 0}), 20) << "the beach at " << x;
}

TEST(Terrain, PaintsAPathAtItsTrueWidthAndLeavesNoGap)
{
    const Terrain terrain = RoundIsland();
    const TerrainPaint paint(JsonNode::Parse(
        R"([{"color": "#00FF00"}, {"color": "#FF0000", "along": [[-30, 3], [30, 3]], "radius": 2}])", "paint"));
    // The y part of the cross product leaves out steepness, so a slope counts only with the ground
    // it covers. It is signed by winding.
    const auto areaFromAbove = [](Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a).y / 2; };

    double whole = 0, painted = 0, path = 0;
    for (const auto& [a, b, c] : terrain.FacetsAbove(0))
        whole += areaFromAbove(a, b, c);
    const MeshData mesh = paint.Paint(terrain.FacetsAbove(0));
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        const float area = areaFromAbove(a.position, b.position, c.position);
        painted += area;
        path += a.color.r > 0.5f ? area : 0;
        const Vec3 middle = (a.position + b.position + c.position) / 3.f;
        // The middle of a painted triangle must lie on the terrain, so cutting along the path's
        // edge may not move the surface.
        ASSERT_NEAR(terrain.HeightAt(Plan(middle)), middle.y, 0.01f) << "what is drawn is what is stood on";
    }
    EXPECT_NEAR(painted, whole, 0.1);
    // The path is 60 long and 4 wide with a half circle of radius 2 at each end, about 252.6 in
    // all.
    EXPECT_NEAR(path, 60 * 4 + Pi * 4, 8);
}

} // namespace
} // namespace Reelmoor
