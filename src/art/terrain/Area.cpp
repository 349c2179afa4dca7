/*
 * Answers how far a point is from a region and how far along its curve it lies. Discs, strokes and
 * closed outlines are all kept as one list of points plus a radius, so a single search,
 * FindNearest, serves them all. Distance tries the bounding box first and walks the curve only
 * when the point may be within reach; Encloses then decides the sign for closed outlines. Progress
 * turns the same search into a share of the whole length.
 */
#include "art/terrain/Area.h"

#include "engine/storage/Json.h"

#include <limits>

namespace Reelmoor {
namespace {

// Cuts every corner. A closed curve comes in, and goes out, with its first point repeated at the end.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& points, bool isClosed)
{
    // Each side gives two points, a quarter in from either end, so a closed triangle of 3 sides
    // becomes 6 points plus the repeated one.
    std::vector<Vec2> cut;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        cut.push_back(Lerp(points[i], points[i + 1], 0.25f));
        cut.push_back(Lerp(points[i], points[i + 1], 0.75f));
    }
    if (isClosed) {
        cut.push_back(cut.front());
    } else {
        // An open curve keeps its true ends, which the quarter points would otherwise shorten.
        cut.front() = points.front();
        cut.back() = points.back();
    }
    return cut;
}

} // namespace

// The centre is stored twice so that the curve has one segment, of no length, for FindNearest to
// measure.
Area::Area(Vec2 center, float radius) : points{center, center}, radius(radius), min(center), max(center) {}

Area::Area(const JsonNode& node) : isClosed(node.Has("inside"))
{
    if (!isClosed && !node.Has("along")) {
        *this = Area(node["at"].AsVec2(), node["radius"].AsFloat());
        return;
    }
    // An outline may go without a radius; one that is given widens it outwards.
    radius = isClosed ? node["radius"].AsFloat(0) : node["radius"].AsFloat();
    const JsonNode curve = node[isClosed ? "inside" : "along"];
    for (const JsonNode& point : curve.Items())
        points.push_back(point.AsVec2());
    if (points.size() < (isClosed ? 3 : 2))
        curve.Fail("has too few points");
    if (isClosed)
        points.push_back(points.front());
    points = CutCorners(CutCorners(points, isClosed), isClosed);

    min = max = points.front();
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
}

bool Area::IsIn(const JsonNode& node)
{
    return node.Has("at") || node.Has("along") || node.Has("inside");
}

float Area::Distance(Vec2 point, float reach) const
{
    // The box holds the whole curve, so this can only fall short of the true distance. With the
    // box 30 away, a radius of 5 and a reach of 19, 25 is returned without a search.
    const float toBounds = glm::distance(point, glm::clamp(point, min, max)) - radius;
    if (toBounds > reach)
        return toBounds;
    const float toCurve = FindNearest(point).distance;
    return (isClosed && Encloses(point) ? -toCurve : toCurve) - radius;
}

float Area::Progress(Vec2 point) const
{
    const float nearest = FindNearest(point).segment;
    float total = 0, covered = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float length = glm::distance(points[i], points[i + 1]);
        total += length;
        // Segments before the nearest count in full and later ones not at all. With lengths 2 and
        // 6 and a nearest of 1.5, covered is 2 + 3 of 8, or 0.625.
        covered += length * Clamp01(nearest - float(i));
    }
    return InverseLerp(0, total, covered);
}

Area::Nearest Area::FindNearest(Vec2 point) const
{
    // Plain floats: this loop is most of the time an island takes to shape.
    float best = std::numeric_limits<float>::max(), segment = 0;
    const Vec2* corner = points.data();
    for (std::size_t i = 0, count = points.size() - 1; i < count; ++i, ++corner) {
        const float dx = corner[1].x - corner->x, dz = corner[1].y - corner->y;
        const float px = point.x - corner->x, pz = point.y - corner->y;
        // The tiny term keeps a segment of no length from dividing zero by zero; `along` is then
        // 0.
        const float along = Clamp01((px * dx + pz * dz) / (dx * dx + dz * dz + 1e-9f));
        const float x = px - dx * along, z = pz - dz * along;
        // Squares are compared so that one root at the end is enough. On a tie the earlier segment
        // stays.
        if (x * x + z * z < best) {
            best = x * x + z * z;
            segment = float(i) + along;
        }
    }
    return {std::sqrt(best), segment};
}

bool Area::Encloses(Vec2 point) const
{
    bool inside = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 &a = points[i], &b = points[i + 1];
        // Counts the sides crossed towards positive x; an odd count is inside. Having > on both
        // ends counts a shared corner once and skips level sides, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

} // namespace Reelmoor
