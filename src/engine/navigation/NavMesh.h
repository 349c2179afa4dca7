#pragma once

#include "engine/render/MeshData.h"

#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;

namespace Reelmoor {

// A jump or a drop between two places that no walk joins.
struct NavLink {
    Vec3 from;
    Vec3 to;
    bool bothWays = false;
};

struct NavBakeSettings {
    float cellSize = 0.3f; // baking time goes with its inverse square
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.45f;
    float maxSlope = 42;
    // Ground below this is not walked on, which keeps agents out of the sea.
    std::optional<float> minHeight;
    // When given, ground that cannot be reached from here (roofs, the insides of rocks) is left out.
    std::optional<Vec3> reachableFrom;
};

// Where agents can walk. It never changes once baked.
class NavMesh {
public:
    // From world-space triangles, ground and obstacles alike. It touches nothing shared, so several can
    // run side by side. Throws std::runtime_error when nothing is walkable.
    static std::shared_ptr<const NavMesh> Bake(const MeshData& geometry, const std::vector<NavLink>& links = {},
                                               const NavBakeSettings& settings = {});

    using Handle = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;
    explicit NavMesh(Handle polygons) : polygons(std::move(polygons)) {}
    const dtNavMesh& Polygons() const { return *polygons; }

private:
    Handle polygons;
};

} // namespace Reelmoor
