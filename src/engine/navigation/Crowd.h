#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Runtime.h"

#include <DetourObstacleAvoidance.h>

#include <vector>

namespace Reelmoor {

class NavAgent;
class NavGraph;

// Moves every enabled agent once a frame and keeps them out of each other's way. Private to this folder.
class Crowd : public System {
public:
    Crowd();
    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Agents}; }

    Ref<NavGraph> graph;
    std::vector<NavAgent*> agents;

private:
    // Nearest first. The list is the crowd's own, reused for every agent, and holds until the next call.
    const std::vector<const NavAgent*>& NeighboursOf(const NavAgent& agent);
    Vec3 Swerve(NavAgent& agent, Vec3 wanted, const std::vector<const NavAgent*>& neighbours);
    static Vec3 Overlap(const NavAgent& agent, const std::vector<const NavAgent*>& neighbours);

    dtObstacleAvoidanceQuery avoidance;
    struct Nearby {
        float gap;
        std::size_t order; // of those with the same gap, the earlier agent comes first
        const NavAgent* agent;
    };
    std::vector<Nearby> nearby;
    std::vector<const NavAgent*> nearest;
};

} // namespace Reelmoor
