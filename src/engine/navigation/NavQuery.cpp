/*
 * Finds walkable points and paths with a Detour query object. FindPath sets both ends on the mesh
 * with Locate, lets FindRoute search the chain of polygons between them, and then pulls that chain
 * taut into corners. The const methods still write to the query object's search state.
 */
#include "engine/navigation/NavQuery.h"

#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include <array>

namespace Reelmoor {

NavQuery::NavQuery(std::shared_ptr<const NavMesh> navMesh)
    : mesh(std::move(navMesh)), detour(dtAllocNavMeshQuery(), dtFreeNavMeshQuery)
{
    constexpr int searchNodes = 8192;
    detour->init(&mesh->Polygons(), searchNodes);
}

std::optional<Vec3> NavQuery::Nearest(Vec3 point, float reach) const
{
    const auto place = Locate(point, reach);
    return place ? std::optional(place->point) : std::nullopt;
}

NavPath NavQuery::FindPath(Vec3 from, Vec3 to, float reach) const
{
    const auto start = Locate(from, reach), end = Locate(to, reach);
    if (!start || !end)
        return {};
    const Route route = FindRoute(*start, *end);

    std::array<Vec3, LongestRoute> points;
    std::array<unsigned char, LongestRoute> flags;
    int count = 0;
    // Aims at the route's own end and not at `to`, since an incomplete route stops short of the
    // goal's polygon.
    detour->findStraightPath(&start->point.x, &route.end.x, route.polygons.data(), int(route.polygons.size()),
                             &points.front().x, flags.data(), nullptr, &count, LongestRoute);
    NavPath path{.isComplete = route.isComplete};
    for (std::size_t index = 0; index < std::size_t(count); ++index)
        path.corners.push_back({points[index], (flags[index] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0});
    return path;
}

std::optional<NavQuery::Place> NavQuery::Locate(Vec3 point, float reach) const
{
    const dtQueryFilter filter;
    // A wide search visits every polygon in it, so it is tried only when a narrow one finds nothing.
    constexpr float narrowest = 2, widening = 4;
    // A reach of 32 tries 2, 8 and then 32; a reach of 1 tries only 1.
    for (float tried = std::min(narrowest, reach);; tried = std::min(tried * widening, reach)) {
        const Vec3 box{tried};
        Place place;
        detour->findNearestPoly(&point.x, &box.x, &filter, &place.polygon, &place.point.x);
        // Detour searches a box, whose corners lie farther off than `tried`, so the distance is
        // checked as well. A point turned down here may still be accepted in a wider round.
        if (place.polygon != 0 && distance(place.point, point) <= tried)
            return place;
        if (tried >= reach)
            return std::nullopt;
    }
}

NavQuery::Route NavQuery::FindRoute(const Place& from, const Place& to) const
{
    const dtQueryFilter filter;
    // Filled with the starting polygon, so that a search that finds nothing still leaves a route
    // of one valid polygon after the resize.
    Route route{std::vector<std::uint32_t>(LongestRoute, from.polygon), to.point};
    int count = 0;
    detour->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, route.polygons.data(), &count,
                     LongestRoute);
    route.polygons.resize(std::size_t(std::max(count, 1)));
    // When the goal cannot be reached, Detour returns the way to the polygon that came nearest, so
    // the last polygon tells whether the route is complete.
    route.isComplete = route.polygons.back() == to.polygon;
    if (!route.isComplete)
        detour->closestPointOnPoly(route.polygons.back(), &to.point.x, &route.end.x, nullptr);
    return route;
}

} // namespace Reelmoor
