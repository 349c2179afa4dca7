#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class dtNavMeshQuery;

namespace Reelmoor {

class NavMesh;

struct NavCorner {
    Vec3 position;
    bool startsLink = false; // the way to the next corner is a jump or a drop
};

struct NavPath {
    std::vector<NavCorner> corners; // from the start to the end, both included
    bool isComplete = false;        // otherwise it ends as near as one can get
};

// Questions about one NavMesh. It holds working memory, so each thread needs its own.
class NavQuery {
public:
    explicit NavQuery(std::shared_ptr<const NavMesh> mesh);

    // The nearest walkable point no farther than `reach`.
    std::optional<Vec3> Nearest(Vec3 point, float reach = 2) const;
    // Between the walkable points nearest to each end. No corners when an end has none within `reach`.
    NavPath FindPath(Vec3 from, Vec3 to, float reach = 2) const;
    bool IsReachable(Vec3 from, Vec3 to, float reach = 2) const { return FindPath(from, to, reach).isComplete; }

private:
    friend class PathFollower;

    struct Place {
        std::uint32_t polygon = 0;
        Vec3 point;
    };
    // The polygons on the way, and the point where they end.
    struct Route {
        std::vector<std::uint32_t> polygons;
        Vec3 end;
        bool isComplete = false;
    };
    static constexpr int LongestRoute = 512;

    std::optional<Place> Locate(Vec3 point, float reach) const;
    Route FindRoute(const Place& from, const Place& to) const;

    std::shared_ptr<const NavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> detour;
};

} // namespace Reelmoor
