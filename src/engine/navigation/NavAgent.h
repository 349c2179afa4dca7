#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <memory>
#include <optional>

namespace Reelmoor {

class NavGraph;
class PathFollower;

// How an agent makes way for others.
struct Avoidance {
    bool enabled = true;
    float agentTimeHorizon = 1;       // seconds it looks ahead for other agents
    float obstacleTimeHorizon = 0.5f; // and, while swerving, for walls
    int maxNeighbours = 6;
    float priority = 0.5f; // of two walkers that overlap, the lower gives way more
};

// When a moving destination gets a new path. In between, the old path's end is dragged after it.
struct RepathPolicy {
    enum class Mode { Never, EveryPeriod };
    Mode mode = Mode::EveryPeriod;
    float period = 0.5f;
};

// Walks its object over the active NavGraph, facing the way it goes. The object may be put elsewhere at
// any time, and turned freely while it stands. Disabling the agent makes it forget its destination.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    bool canMove = true;    // off, it freezes on the spot
    bool canSearch = true;  // off, only SearchPath makes a path
    bool isStopped = false; // on, it brakes and keeps its path
    float maxSpeed = 4;
    float acceleration = 24;      // and braking
    float rotationSpeed = 600;    // degrees a second with a quarter turn to go; less as it comes round
    float maxRotationSpeed = 720; // degrees a second
    float stopDistance = 0.2f;
    float positionSmoothing = 0.2f; // seconds to settle after a step up or down
    float rotationSmoothing = 0.1f; // seconds for its heading to follow a swerve
    float radius = 0.4f;
    float height = 2;
    bool useGravity = true; // keeps its feet on the graph's groundMask
    Avoidance avoidance;
    RepathPolicy repath;

    // Its own position while it has none.
    Vec3 Destination() const;
    // Both are cheap enough to call every frame: an unchanged destination keeps its path.
    void SetDestination(Vec3 point);
    void SearchPath();

    Vec3 Velocity() const { return velocity; }
    // Along the path; infinite while there is none to the present destination.
    float RemainingDistance() const;
    // It has come as near as it can: to the path's end, or to those who already stand there.
    bool ReachedEndOfPath() const { return arrived; }
    // The same, and the path does lead to the walkable point nearest the destination.
    bool ReachedDestination() const;
    bool IsCrossingLink() const { return leap.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    struct Leap {
        Vec3 from, to;
        float seconds = 0, elapsed = 0;
    };

    bool JoinGraph(const NavGraph* graph);
    void LeaveGraph();
    void Plan(float dt);
    bool WantsToWalk() const;
    Vec3 WantedVelocity();
    void Walk(Vec3 steering, Vec3 push, float dt);
    void WatchProgress(float dt);
    void Fly(float dt);
    void Place(float dt, LayerMask groundMask);
    void Turn(float dt);

    std::unique_ptr<PathFollower> follower; // while it stands on a graph
    std::optional<Vec3> destination;
    std::optional<Vec3> plannedFor; // the destination of the last search
    std::optional<Leap> leap;
    Vec3 placedAt{0};            // where it last put its object
    std::optional<Vec3> footing; // the real ground below it
    Vec3 velocity{0};
    Vec3 heading{0};
    bool arrived = false;
    bool destinationMoved = false;
    float sinceSearch = 0;
    float stalledFor = 0;   // seconds without getting nearer
    float bestDistance = 0; // the nearest it has been
    float squeezeFor = 0;   // seconds left of slipping through others
};

} // namespace Reelmoor
