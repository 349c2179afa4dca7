/*
 * Plans a route by finding the island under each end and joining the navigation paths across them.
 * When the ends lie on different islands, each path meets the sea at the beach facing the other
 * end, and the gap between those two corners is the straight crossing.
 */
#include "playtest/Route.h"

#include "engine/navigation/NavGraph.h"
#include "engine/scene/Scene.h"

namespace Reelmoor::playtest {
namespace {

constexpr float Anywhere = 5000;

const NavQuery* IslandAt(Vec3 point, float reach)
{
    for (const NavGraph* graph : Scene::Current().FindAll<NavGraph>())
        if (graph->Query() && graph->Query()->Nearest(point, reach))
            return graph->Query().get();
    return nullptr;
}

// Seen from far below, a beach is nearer than a pier or a cliff top.
Vec3 BeachFacing(const NavQuery& island, Vec3 point)
{
    constexpr float depth = 1000;
    // From 1000 below, height outweighs sideways distance: a beach at height 0 and 50 across is
    // about 1001.2 away, a pier at height 2 and 10 across about 1002.0, so the beach wins.
    return island.Nearest(point - axis::Up * depth, Anywhere).value_or(point);
}

} // namespace

std::vector<NavCorner> PlanRoute(Vec3 from, Vec3 to)
{
    constexpr float standingOn = 1.8f, standingBy = 4;
    const NavQuery* here = IslandAt(from, standingOn);
    const NavQuery* there = IslandAt(to, standingBy);

    std::vector<NavCorner> route;
    const auto walk = [&](const NavQuery& island, Vec3 start, Vec3 end) {
        const NavPath path = island.FindPath(start, end, Anywhere);
        route.insert(route.end(), path.corners.begin(), path.corners.end());
    };
    if (here)
        walk(*here, from, there && there != here ? BeachFacing(*here, to) : to);
    if (there && there != here)
        walk(*there, BeachFacing(*there, from), to);
    // Added even when no island or path was found, so the route is never empty.
    route.push_back({to});
    return route;
}

} // namespace Reelmoor::playtest
