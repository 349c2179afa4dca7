/*
 * Holds an agent's position and goal as the two ends of a Detour corridor. Search replaces the
 * whole corridor, while DragGoal, MoveBy and CrossLink adjust it without a new search. Each of
 * them ends with LookAhead, which works out afresh the next corner, the pending link and the
 * remaining distance that the getters return. Followers made from one NavQuery share its working
 * memory.
 */
#include "engine/navigation/PathFollower.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace Reelmoor {

std::unique_ptr<PathFollower> PathFollower::At(const std::shared_ptr<NavQuery>& query, Vec3 position)
{
    constexpr float reach = 4;
    const auto place = query->Locate(position, reach);
    if (!place)
        return nullptr;
    auto follower = std::make_unique<PathFollower>(query);
    // The corridor needs a polygon before LookAhead can ask it for corners.
    follower->corridor.reset(place->polygon, &place->point.x);
    follower->LookAhead();
    return follower;
}

PathFollower::PathFollower(std::shared_ptr<NavQuery> query) : query(std::move(query))
{
    // Both ends add polygons as they wander.
    corridor.init(2 * NavQuery::LongestRoute);
}

Vec3 PathFollower::Position() const
{
    return glm::make_vec3(corridor.getPos());
}

void PathFollower::Search(Vec3 goal)
{
    constexpr float reach = 32;
    const NavQuery::Place here{corridor.getFirstPoly(), Position()};
    const auto there = query->Locate(goal, reach);
    // Without ground near the goal the route leads from here to here, so the agent stays put. That
    // route counts as complete in itself, which is why `there` is tested too.
    const NavQuery::Route route = query->FindRoute(here, there.value_or(here));
    corridor.setCorridor(&route.end.x, route.polygons.data(), int(route.polygons.size()));
    isComplete = there && route.isComplete;
    LookAhead();
}

void PathFollower::DragGoal(Vec3 goal)
{
    // Only slides the far end over the surface; isComplete keeps the answer of the last Search.
    corridor.moveTargetPosition(&goal.x, query->detour.get(), &filter);
    LookAhead();
}

void PathFollower::MoveBy(Vec3 step)
{
    const Vec3 target = Position() + step;
    corridor.movePosition(&target.x, query->detour.get(), &filter);
    LookAhead();
}

bool PathFollower::CrossLink()
{
    std::array<dtPolyRef, 2> passed;
    Vec3 from, to;
    const bool crossed = corridor.moveOverOffmeshConnection(link, passed.data(), &from.x, &to.x, query->detour.get());
    LookAhead();
    return crossed;
}

const dtLocalBoundary& PathFollower::WallsWithin(float range)
{
    // The walls are gathered again only after moving a quarter of the range, 2 for a range of 8. A
    // new dtLocalBoundary has its centre at FLT_MAX, so the first call gathers them.
    if (distance(Position(), glm::make_vec3(walls.getCenter())) > range / 4)
        walls.update(corridor.getFirstPoly(), corridor.getPos(), range, query->detour.get(), &filter);
    return walls;
}

void PathFollower::LookAhead()
{
    constexpr int mostCorners = 32;
    std::array<Vec3, mostCorners> corners;
    std::array<unsigned char, mostCorners> flags;
    std::array<dtPolyRef, mostCorners> polygons;
    const int count = corridor.findCorners(&corners.front().x, flags.data(), polygons.data(), mostCorners,
                                           query->detour.get(), &filter);
    const Vec3 goal = glm::make_vec3(corridor.getTarget());
    // Detour leaves out corners that the agent already stands on, so there may be none close to
    // the goal.
    nextCorner = count > 0 ? corners.front() : goal;
    link = count > 0 && (flags.front() & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ? polygons.front() : 0;

    // The corners stop at a link; what lies beyond counts as a straight line.
    Vec3 from = Position();
    remaining = 0;
    for (std::size_t index = 0; index < std::size_t(count); ++index)
        remaining += length(Flattened(corners[index] - std::exchange(from, corners[index])));
    // After the loop `from` is the last corner. If that is the goal itself, this adds nothing.
    if (count > 0)
        remaining += distance(from, goal);
}

} // namespace Reelmoor
