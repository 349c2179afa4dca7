/*
 * Steers the agents through one frame in two passes. The first puts each on the active graph and
 * updates its path; the second moves them one by one, so a later agent sees where earlier ones
 * have just gone. For a walker, the neighbours found feed both Swerve, which picks a velocity that
 * avoids them, and Overlap, which pushes apart those already touching. NavAgent then carries out
 * the movement and writes it to the object.
 */
#include "engine/navigation/Crowd.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/PathFollower.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <ranges>

namespace Reelmoor {
namespace {

constexpr int MostNeighbours = 10, MostWalls = 8;
constexpr float SightRange = 2.5f; // beyond both radii

} // namespace

Crowd::Crowd()
{
    avoidance.init(MostNeighbours, MostWalls);
}

void Crowd::Run(Phase phase)
{
    const float dt = Time::Delta();
    if (phase != Phase::Agents || dt <= 0)
        return;
    // All agents join before any moves, because the second pass reads its neighbours' followers.
    for (NavAgent* agent : agents)
        if (agent->JoinGraph(graph.Get()))
            agent->Plan(dt);

    for (NavAgent* agent : agents) {
        if (!agent->follower)
            continue;
        if (agent->leap) {
            agent->Fly(dt);
        } else if (agent->WantsToWalk()) {
            const auto& around = NeighboursOf(*agent);
            agent->Walk(Swerve(*agent, agent->WantedVelocity(), around), Overlap(*agent, around), dt);
            agent->WatchProgress(dt);
        } else {
            // Those who stand are never shoved aside.
            agent->Walk(Vec3(0), Vec3(0), dt);
        }
        // Place has to follow Walk or Fly, which move the follower or the leap it reads. When Fly
        // has just ended a leap, Place already uses the follower, which waits at the landing.
        agent->Place(dt, graph->groundMask);
        agent->Turn(dt);
    }
}

const std::vector<const NavAgent*>& Crowd::NeighboursOf(const NavAgent& agent)
{
    nearby.clear();
    nearest.clear();
    // With an empty list, Swerve returns the wanted velocity and Overlap no push, so the agent
    // passes straight through others. They may still see it and make way.
    if (!agent.avoidance.enabled || agent.squeezeFor > 0)
        return nearest;
    const Vec3 here = agent.follower->Position();
    const auto gapTo = [&](const NavAgent* other) {
        return length(Flattened(other->follower->Position() - here)) - agent.radius - other->radius;
    };
    for (const NavAgent* other : agents) {
        if (other == &agent || !other->follower || other->leap)
            continue;
        // The gap runs from rim to rim on the ground plane: two agents of radius 0.4 standing 3
        // apart have a gap of 2.2 and notice each other.
        const float gap = gapTo(other);
        // Bodies must also overlap in height, so agents on different floors are ignored.
        if (gap < SightRange && std::abs(other->follower->Position().y - here.y) < (agent.height + other->height) / 2)
            nearby.push_back({gap, nearby.size(), other});
    }
    std::ranges::sort(nearby, {}, [](const Nearby& one) { return std::pair(one.gap, one.order); });
    // The query was set up for MostNeighbours circles, and a negative setting would become a huge
    // count without the clamp.
    const auto most = std::size_t(std::clamp(agent.avoidance.maxNeighbours, 0, MostNeighbours));
    for (const Nearby& one : nearby | std::views::take(most))
        nearest.push_back(one.agent);
    return nearest;
}

Vec3 Crowd::Swerve(NavAgent& agent, Vec3 wanted, const std::vector<const NavAgent*>& neighbours)
{
    const float speed = length(wanted);
    if (neighbours.empty() || speed <= 0)
        return wanted;
    const Vec3 here = agent.follower->Position();
    avoidance.reset();
    for (const NavAgent* other : neighbours) {
        const Vec3 position = other->follower->Position();
        avoidance.addCircle(&position.x, other->radius, &other->velocity.x, &other->velocity.x);
    }
    // Looks as far as the agent can get within its wall horizon: 0.4 + 4 * 0.5 = 2.4 metres with
    // the defaults.
    const dtLocalBoundary& walls =
        agent.follower->WallsWithin(agent.radius + agent.maxSpeed * agent.avoidance.obstacleTimeHorizon);
    for (int index = 0; index < walls.getSegmentCount(); ++index)
        avoidance.addSegment(walls.getSegment(index), walls.getSegment(index) + 3);

    // Whoever stands beyond the goal is not in the way.
    constexpr float shortestHorizon = 0.1f;
    // With 1.5 metres left at 3 metres a second it looks only half a second ahead. The lower bound
    // below matters because Detour divides by the horizon.
    const float horizon = std::min(agent.avoidance.agentTimeHorizon, agent.follower->RemainingDistance() / speed);
    // The weights are penalties on a candidate velocity: straying from the wanted one costs more
    // than departing from the present one, and an early collision weighs most.
    const dtObstacleAvoidanceParams params{.velBias = 0.5f,
                                           .weightDesVel = 2,
                                           .weightCurVel = 0.75f,
                                           .weightSide = 0.75f,
                                           .weightToi = 2.5f,
                                           .horizTime = std::max(horizon, shortestHorizon),
                                           .adaptiveDivs = 5,
                                           .adaptiveRings = 2,
                                           .adaptiveDepth = 3};
    Vec3 chosen;
    avoidance.sampleVelocityAdaptive(&here.x, agent.radius, speed, &agent.velocity.x, &wanted.x, &chosen.x, &params);
    return chosen;
}

// How far the agent has to give way to be clear of its neighbours.
Vec3 Crowd::Overlap(const NavAgent& agent, const std::vector<const NavAgent*>& neighbours)
{
    Vec3 push{0};
    for (const NavAgent* other : neighbours) {
        const Vec3 away = Flattened(agent.follower->Position() - other->follower->Position());
        const float depth = agent.radius + other->radius - length(away);
        // The two shares of a walking pair add up to 1: priorities 0.2 and 0.8 give 0.8 and 0.2.
        // One who stands gets no push, so the walker takes the whole overlap.
        const float share =
            other->WantsToWalk() ? Clamp01((1 + other->avoidance.priority - agent.avoidance.priority) / 2) : 1;
        // Neighbours are often not touching, and a negative depth would pull the agent towards
        // them. Two at exactly the same spot have no direction to part in and get no push.
        if (depth > 0)
            push += Normalized(away) * depth * share;
    }
    return push;
}

} // namespace Reelmoor
