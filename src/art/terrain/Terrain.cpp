/*
 * Samples a Landform once, at the corners of a staggered grid, and answers everything afterwards
 * from the triangles between them. The landform is not kept, so pads must be added before this is
 * built. Point queries go through FacetAt, which finds the triangle under a point; FacetsAbove
 * walks all the cells, and Contour works on what it returns.
 */
#include "art/terrain/Terrain.h"

#include "art/terrain/Landform.h"
#include "art/terrain/Noise.h"
#include "art/terrain/SeaLevel.h"

#include <algorithm>

namespace Reelmoor {
namespace {

// How much of each corner there is in `point`, seen from above.
Vec3 Weights(const Terrain::Facet& facet, Vec2 point)
{
    // Each weight is a ratio of signed areas, so the winding cancels out. The three sum to 1, and
    // one turns negative once the point is past the opposite side.
    const Vec2 u = Plan(facet[1] - facet[0]), v = Plan(facet[2] - facet[0]), p = point - Plan(facet[0]);
    const float area = u.x * v.y - u.y * v.x;
    const float second = (p.x * v.y - p.y * v.x) / area, third = (u.x * p.y - u.y * p.x) / area;
    return {1 - second - third, second, third};
}

} // namespace

// Odd rows are pushed half a step along, which makes the facets nearly equilateral.
Terrain::Terrain(const Landform& landform, float spacing) : origin(landform.Min()), step(spacing, spacing * 0.866f)
{
    constexpr float unevenness = 0.36f;
    const Vec2 cells = (landform.Max() - origin) / step;
    // One is for the part cell that the cast drops, one for the corner that closes the last cell:
    // 10.4 cells need 12 corners.
    columns = int(cells.x) + 2;
    rows = int(cells.y) + 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Shifts a corner by at most 0.18 of a step each way. Its height is taken at the
            // shifted place, so corners lie on the landform.
            const Vec2 nudge = Vec2(noise::Hash(column, row, 3), noise::Hash(column, row, 4)) - 0.5f;
            const Vec2 point = origin + step * (Vec2(float(column) + float(row % 2) / 2, row) + nudge * unevenness);
            corners.push_back(Raised(point, landform.Height(point)));
        }
    }
}

std::array<Terrain::Facet, 2> Terrain::CellFacets(int column, int row) const
{
    // Corners are stored row by row. The cell must not be in the last row or column, since the
    // corners beyond it are read too.
    const Vec3* near = &corners[std::size_t(row * columns + column)];
    const Vec3* far = near + columns;
    // The diagonal follows the stagger: a far corner sits between two near ones in even rows, the
    // other way round in odd rows. All four orders wind the same way, with the normal upwards, as
    // SlopeOf needs.
    if (row % 2 == 0)
        return {Facet{near[0], far[0], near[1]}, Facet{near[1], far[0], far[1]}};
    return {Facet{near[0], far[0], far[1]}, Facet{near[0], far[1], near[1]}};
}

Terrain::Facet Terrain::FacetAt(Vec2 point) const
{
    // This ignores the half step and the shifts, so the right facet may belong to a neighbouring
    // cell; the guessed cell is tried first.
    const glm::ivec2 cell(glm::floor((point - origin) / step));
    for (const int row : {cell.y, cell.y - 1, cell.y + 1}) {
        for (const int column : {cell.x, cell.x - 1, cell.x + 1}) {
            if (row < 0 || column < 0 || row >= rows - 1 || column >= columns - 1)
                continue;
            for (const Facet& facet : CellFacets(column, row))
                if (const Vec3 weights = Weights(facet, point); std::min({weights.x, weights.y, weights.z}) > -1e-4f)
                    return facet;
        }
    }
    const Vec3 floor = Raised(point, SeaFloor);
    return {floor, floor + axis::Forward, floor + axis::Right};
}

float Terrain::HeightAt(Vec2 point) const
{
    const Facet facet = FacetAt(point);
    // Heights of 1, 2 and 4 with weights of 0.5, 0.25 and 0.25 give 2.
    return glm::dot(Weights(facet, point), Vec3(facet[0].y, facet[1].y, facet[2].y));
}

float Terrain::SlopeAt(Vec2 point) const
{
    return SlopeOf(FacetAt(point));
}

std::vector<Terrain::Facet> Terrain::FacetsAbove(float height) const
{
    std::vector<Facet> facets;
    for (int row = 0; row < rows - 1; ++row)
        for (int column = 0; column < columns - 1; ++column)
            for (const Facet& facet : CellFacets(column, row))
                if (std::max({facet[0].y, facet[1].y, facet[2].y}) > height)
                    facets.push_back(facet);
    return facets;
}

std::vector<Vec2> Terrain::Contour(float height) const
{
    std::vector<Vec2> points;
    for (const Facet& facet : FacetsAbove(height)) {
        const auto [low, high] = std::ranges::minmax(facet, {}, [](Vec3 corner) { return corner.y; });
        // FacetsAbove ensures that the high corner is above `height`, so the two heights differ
        // here. From 0 to 4, a height of 1 is met a quarter of the way along.
        if (low.y <= height)
            points.push_back(Plan(Lerp(low, high, InverseLerp(low.y, high.y, height))));
    }
    return points;
}

Vec2 Terrain::Downhill(Vec2 point) const
{
    constexpr Vec2 east{2, 0}, north{0, 2};
    // Each part is the height behind minus the height ahead: 5 to the west and 3 to the east gives
    // a positive x, towards the east.
    return Normalized(
        Vec2(HeightAt(point - east) - HeightAt(point + east), HeightAt(point - north) - HeightAt(point + north)));
}

float SlopeOf(const Terrain::Facet& facet)
{
    // The upward part of a unit normal is the cosine of the slope. The clamp keeps rounding from
    // pushing it past 1, where acos has no answer.
    return glm::degrees(std::acos(Clamp01(Normalized(glm::cross(facet[1] - facet[0], facet[2] - facet[0])).y)));
}

} // namespace Reelmoor
