#pragma once

#include "engine/navigation/NavQuery.h"

#include <DetourLocalBoundary.h>
#include <DetourPathCorridor.h>

namespace Reelmoor {

// A place on a NavMesh and the way from there to a goal, kept true as either end moves.
class PathFollower {
public:
    // Null when there is no walkable ground near `position`.
    static std::unique_ptr<PathFollower> At(const std::shared_ptr<NavQuery>& query, Vec3 position);
    explicit PathFollower(std::shared_ptr<NavQuery> query);

    bool IsOn(const NavQuery* other) const { return query.get() == other; }
    Vec3 Position() const;
    Vec3 NextCorner() const { return nextCorner; }
    float RemainingDistance() const { return remaining; }
    bool IsComplete() const { return isComplete; }
    bool IsLinkNext() const { return link != 0; }

    void Search(Vec3 goal);
    void DragGoal(Vec3 goal);
    // Slides along walls.
    void MoveBy(Vec3 step);
    // Puts it at the far end of the link that comes next.
    bool CrossLink();
    const dtLocalBoundary& WallsWithin(float range);

private:
    void LookAhead();

    // What every agent reads every frame comes first, on as few lines as it fits; the filter and the walls
    // are read only by those who walk.
    std::shared_ptr<NavQuery> query;
    dtPathCorridor corridor;
    Vec3 nextCorner;
    dtPolyRef link = 0;
    float remaining = 0;
    bool isComplete = false;
    dtQueryFilter filter;
    dtLocalBoundary walls;
};

} // namespace Reelmoor
