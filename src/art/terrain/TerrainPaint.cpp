/*
 * Turns terrain facets into a coloured mesh. Coats are tried from the top down: Paint lets CutOut
 * take from each facet the part where a coat's Field is negative and hands the remainder to the
 * next coat, and the last coat gets what is left. PaintRoughly picks one coat by the facet's
 * middle instead. DistanceToBare looks at the coats' areas alone, and ShadeGround darkens the
 * vertices of a finished mesh.
 */
#include "art/terrain/TerrainPaint.h"

#include "art/terrain/Noise.h"
#include "engine/storage/Json.h"

#include <algorithm>

namespace Reelmoor {
namespace {

constexpr float fieldReach = 5; // more than a facet's side
// Stands for no limit, both for heights and for the distance to bare ground.
constexpr float unbounded = 1000;

// Leaves in `polygon` the part where the field is positive, and returns the rest.
template <class Field>
std::vector<Vec3> CutOut(std::vector<Vec3>& polygon, const Field& field)
{
    // The polygon must have corners, as the minimum of nothing is undefined; Paint stops once
    // nothing is left.
    std::vector<float> values;
    for (const Vec3 corner : polygon)
        values.push_back(field(corner));
    // The coat misses every corner, so the polygon stays whole.
    if (std::ranges::min(values) >= 0)
        return {};

    std::vector<Vec3> inside, outside;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Walking the edges in order, and wrapping at the end, keeps the winding in both pieces.
        const std::size_t next = (i + 1) % polygon.size();
        (values[i] < 0 ? inside : outside).push_back(polygon[i]);
        if ((values[i] < 0) == (values[next] < 0))
            continue;
        // Halving from the inner end gives both facets of an edge the very same point.
        Vec3 in = polygon[values[i] < 0 ? i : next], out = polygon[values[i] < 0 ? next : i];
        // Five halvings narrow the crossing to 1/32 of the edge, and the middle of that is at most
        // 1/64 off.
        for (int halving = 0; halving < 5; ++halving) {
            const Vec3 middle = (in + out) / 2.f;
            (field(middle) < 0 ? in : out) = middle;
        }
        // Both pieces get the same point, so no gap opens between the coats.
        inside.push_back((in + out) / 2.f);
        outside.push_back(inside.back());
    }
    polygon = std::move(outside);
    return inside;
}

// No two neighbours are quite alike, which keeps flat ground faceted.
float FacetShade(const Terrain::Facet& facet)
{
    constexpr float variation = 0.045f;
    // The sum moves three times as fast as the middle, so facets whose middles are a third of a
    // unit apart already tend to hash differently.
    const Vec3 sum = facet[0] + facet[1] + facet[2];
    return 1 - variation * noise::Hash(int(sum.x), int(sum.z), 5);
}

} // namespace

TerrainPaint::TerrainPaint(const JsonNode& nodes)
{
    for (const JsonNode& node : nodes.Items()) {
        node.AllowOnly({"color", "glow", "bare", "at", "along", "inside", "radius", "above", "below", "steeperThan",
                        "patches", "ragged"});
        // A condition left out gets a value that does not restrict the coat.
        coats.push_back({.color = node["color"].AsColor(),
                         .glow = node["glow"].AsFloat(0),
                         .isBare = node["bare"].AsBool(false),
                         .area = Area::IsIn(node) ? std::optional(Area(node)) : std::nullopt,
                         .above = node["above"].AsFloat(-unbounded),
                         .below = node["below"].AsFloat(unbounded),
                         .steeperThan = node["steeperThan"].AsFloat(0),
                         .patches = node["patches"].AsFloat(0),
                         .ragged = node["ragged"].AsFloat(0)});
    }
    if (coats.empty())
        nodes.Fail("should hold a coat");
    // The list is written from the bottom up. Reversed, its first coat comes last, where Paint and
    // PaintRoughly use it without testing its conditions.
    std::ranges::reverse(coats);
}

float TerrainPaint::Coat::Field(Vec3 point) const
{
    constexpr float raggedLength = 6, patchThreshold = 0.2f;
    const float height = ragged > 0 ? point.y + ragged * noise::Smooth(Plan(point) / raggedLength, 6) : point.y;
    // Negative only between the two limits: with 2 and 5, a height of 3 gives -1 and a height of 1
    // gives 1.
    float field = std::max(above - height, height - below);
    if (field < 0 && patches > 0)
        field = patchThreshold - noise::Smooth(Plan(point) / patches, int(patches));
    // The area is measured only where the other conditions hold. Steepness is missing here because
    // it belongs to a whole facet, and the callers test it.
    return field < 0 && area ? area->Distance(Plan(point), 0) : field;
}

MeshData TerrainPaint::Paint(const std::vector<Terrain::Facet>& facets) const
{
    MeshData mesh;
    for (const Terrain::Facet& facet : facets) {
        // Taken from the whole facet, so all the pieces cut from it share one shade.
        const float slope = SlopeOf(facet), shade = FacetShade(facet);
        std::vector<Vec3> unpainted(facet.begin(), facet.end());
        // Stops short of the last coat, which takes the remainder below.
        for (auto coat = coats.begin(); coat + 1 != coats.end() && !unpainted.empty(); ++coat)
            if (slope >= coat->steeperThan)
                AddPolygon(mesh, CutOut(unpainted, [&](Vec3 point) { return coat->Field(point); }), *coat, shade);
        AddPolygon(mesh, unpainted, coats.back(), shade);
    }
    return mesh;
}

MeshData TerrainPaint::PaintRoughly(const std::vector<Terrain::Facet>& facets) const
{
    MeshData mesh;
    for (const Terrain::Facet& facet : facets) {
        const Vec3 middle = (facet[0] + facet[1] + facet[2]) / 3.f;
        const float slope = SlopeOf(facet);
        // The search ends before the last coat, so finding nothing yields that coat rather than
        // the end.
        const auto coat = std::find_if(coats.begin(), coats.end() - 1, [&](const Coat& candidate) {
            return slope >= candidate.steeperThan && candidate.Field(middle) < 0;
        });
        AddPolygon(mesh, {facet.begin(), facet.end()}, *coat, FacetShade(facet));
    }
    return mesh;
}

void TerrainPaint::AddPolygon(MeshData& mesh, const std::vector<Vec3>& polygon, const Coat& coat, float shade) const
{
    // A fan around the first corner: four corners make two triangles, and fewer than three make
    // none.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        mesh.AddTriangle(polygon[0], polygon[i - 1], polygon[i], coat.color.Shaded(shade), coat.glow);
}

float TerrainPaint::DistanceToBare(Vec2 point) const
{
    float distance = unbounded;
    // Only the outline counts, not heights or patches. Beyond fieldReach the result may fall short
    // of the true distance.
    for (const Coat& coat : coats)
        if (coat.isBare && coat.area)
            distance = std::min(distance, coat.area->Distance(point, fieldReach));
    return distance;
}

void ShadeGround(MeshData& ground, const std::vector<GroundShade>& shades)
{
    constexpr Color deepest{0.66f, 0.72f, 0.8f};
    for (Vertex& vertex : ground.vertices) {
        float depth = 0;
        for (const GroundShade& shade : shades) {
            const float x = vertex.position.x - shade.center.x, z = vertex.position.z - shade.center.y;
            // Falls from 1 at the centre to 0 at the radius, with 0.75 halfway. The largest wins,
            // so overlapping shades do not add up, and the starting 0 discards the negatives
            // outside.
            depth = std::max(depth, 1 - (x * x + z * z) / (shade.radius * shade.radius));
        }
        // The more a vertex glows, the less it darkens; at a glow of 1 it keeps its colour.
        vertex.color = vertex.color * Lerp(colors::White, deepest, depth * (1 - vertex.glow));
    }
}

} // namespace Reelmoor
