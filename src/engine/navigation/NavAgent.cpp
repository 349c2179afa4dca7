/*
 * Moves one object along a path. A PathFollower holds the position on the mesh, while `placedAt`
 * is where the object is shown, with height smoothed or in mid-leap. Each frame Crowd calls
 * JoinGraph and Plan, then Walk or Fly, then Place and Turn. `plannedFor` records what the path
 * was made for; it differs from `destination` while a new search is owed. Leaving the graph drops
 * the path but not the destination, so the agent plans again once it is back on one.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace Reelmoor {
namespace {

// Being infinite, it makes any finite distance count as progress and never as arrival.
constexpr float Unknown = std::numeric_limits<float>::infinity();
// How far short of a crowded goal still counts as there.
constexpr float CrowdedArrival = 2;

// The share of a gap to close in `dt`, so that nearly all of it is gone after `seconds`.
float Easing(float seconds, float dt)
{
    // After `seconds` about 5% of the gap is left, however the time was divided into frames. Zero
    // seconds closes it at once.
    return seconds > 0 ? 1 - std::exp(-3 * dt / seconds) : 1;
}

} // namespace

// Both are defined here because the unique_ptr needs the complete PathFollower.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

Vec3 NavAgent::Destination() const
{
    return destination.value_or(Object().Position());
}

void NavAgent::SetDestination(Vec3 point)
{
    if (destination == point)
        return;
    constexpr float longestDrag = 1.5f;
    // A jump of more than 1.5 metres makes the old path useless, so Plan searches at once. A
    // smaller move keeps it, and its end is dragged along until the next search is due.
    if (!destination || distance(*destination, point) > longestDrag)
        plannedFor.reset();
    destination = point;
    destinationMoved = true;
    arrived = false;
    bestDistance = Unknown;
}

void NavAgent::SearchPath()
{
    // JoinGraph comes before the comparison because it may clear `plannedFor`. Two empty values
    // compare equal, so past this line there is a destination.
    if (!IsActiveAndEnabled() || !JoinGraph(NavGraph::Active().Get()) || plannedFor == destination)
        return;
    follower->Search(*destination);
    plannedFor = destination;
    destinationMoved = arrived = false;
    sinceSearch = 0;
    bestDistance = Unknown;
}

float NavAgent::RemainingDistance() const
{
    return follower && plannedFor ? follower->RemainingDistance() : Unknown;
}

bool NavAgent::ReachedDestination() const
{
    // `arrived` is only set while there is a follower and is cleared with it, so no null check is
    // needed.
    return arrived && follower->IsComplete();
}

void NavAgent::OnEnable()
{
    Runtime::Get<Crowd>().agents.push_back(this);
}

void NavAgent::OnDisable()
{
    std::erase(Runtime::Get<Crowd>().agents, this);
    LeaveGraph();
    destination.reset();
}

void NavAgent::LeaveGraph()
{
    follower.reset();
    plannedFor.reset();
    leap.reset();
    footing.reset();
    velocity = heading = Vec3(0);
    arrived = false;
    squeezeFor = 0;
}

bool NavAgent::JoinGraph(const NavGraph* graph)
{
    const NavQuery* query = graph ? graph->Query().get() : nullptr;
    const Vec3 position = Object().Position();
    constexpr float rounding = 0.01f;
    // An object found more than a centimetre from where it was last placed was moved by someone
    // else, so the agent starts afresh from there. A replaced mesh has the same effect, through
    // its new query.
    if (follower && follower->IsOn(query) && distance(position, placedAt) < rounding)
        return true;
    LeaveGraph();
    placedAt = position;
    if (query)
        follower = PathFollower::At(graph->Query(), position);
    return follower != nullptr;
}

void NavAgent::Plan(float dt)
{
    sinceSearch += dt;
    const bool isDue = repath.mode == RepathPolicy::Mode::EveryPeriod && sinceSearch >= repath.period;
    // The crowd has just put it on the graph, so a search for the destination it already planned for would
    // find nothing to do, and is not begun.
    if (canSearch && (!plannedFor || isDue) && plannedFor != destination)
        SearchPath();
    // The flag is left alone until there is a path. A fresh search clears it, as its goal is
    // already current.
    if (plannedFor && std::exchange(destinationMoved, false))
        follower->DragGoal(*destination);
    // The braking curve only nears its end.
    constexpr float slack = 0.03f;
    if (!leap && !follower->IsLinkNext() && RemainingDistance() <= stopDistance + slack)
        arrived = true;
}

bool NavAgent::WantsToWalk() const
{
    return plannedFor && !arrived && canMove && !isStopped;
}

Vec3 NavAgent::WantedVelocity()
{
    const float toGo = std::max(follower->RemainingDistance() - stopDistance, 0.f);
    // The speed falls with the root of the distance left, which takes half of `acceleration` and
    // leaves the rest in reserve. With the defaults braking starts 16 / 24, or about 0.67 metres,
    // before the stopping point. Ahead of a link it keeps full speed, since it will leap and not
    // stop.
    const float speed = follower->IsLinkNext() ? maxSpeed : std::min(maxSpeed, std::sqrt(acceleration * toGo));
    return Normalized(Flattened(follower->NextCorner() - follower->Position())) * speed;
}

void NavAgent::Walk(Vec3 steering, Vec3 push, float dt)
{
    // Switching `canMove` off drops the speed at once, whereas a stopped agent is steered towards
    // zero and brakes.
    velocity = canMove ? MoveTowards(velocity, steering, acceleration * dt) : Vec3(0);
    constexpr float partingSeconds = 0.25f;
    // Overlaps are eased away: at 60 frames a second about 18% of the push is applied per frame,
    // so nobody snaps aside.
    const Vec3 step = velocity * dt + push * Easing(partingSeconds, dt);
    if (step != Vec3(0))
        follower->MoveBy(step);

    constexpr float takeOffReach = 0.4f, shortestLeap = 0.5f;
    // CrossLink must come last, as it takes the follower across. `placedAt` still holds the
    // take-off point, because Place has not run yet.
    if (WantsToWalk() && follower->IsLinkNext() &&
        length(Flattened(follower->NextCorner() - follower->Position())) < takeOffReach && follower->CrossLink()) {
        const Vec3 landing = follower->Position();
        // Four metres at speed 4 take one second; a one-metre hop is stretched to the half-second
        // minimum.
        leap = Leap{placedAt, landing, std::max(distance(placedAt, landing) / maxSpeed, shortestLeap)};
        bestDistance = Unknown;
    }
}

// Avoidance alone can wait for ever, behind someone on a pier or around a goal that is taken.
void NavAgent::WatchProgress(float dt)
{
    constexpr float progress = 0.1f, patience = 0.6f, squeezeSeconds = 1;
    const float remaining = follower->RemainingDistance();
    // By its best distance, because the crowd may have pushed it back out.
    const bool isNear = bestDistance < CrowdedArrival && !follower->IsLinkNext() && !leap;
    squeezeFor = isNear ? 0 : std::max(squeezeFor - dt, 0.f);
    stalledFor += dt;
    // Less than 0.1 metres gained is not progress, so jostling does not reset the clock. After 0.6
    // seconds without any, an agent that has been within 2 metres of the goal settles for that;
    // one further off ignores its neighbours for a second.
    if (remaining < bestDistance - progress) {
        bestDistance = remaining;
        stalledFor = 0;
    } else if (stalledFor > patience) {
        arrived = isNear;
        squeezeFor = isNear ? 0 : squeezeSeconds;
        // The next call then counts as progress and restarts the clock.
        bestDistance = Unknown;
    }
}

void NavAgent::Fly(float dt)
{
    leap->elapsed += dt;
    const float t = Clamp01(leap->elapsed / leap->seconds);
    // High enough to clear the edge, whichever end is the upper one.
    constexpr float leastArc = 0.6f, arcPerRise = 0.35f;
    const float arc = leastArc + arcPerRise * std::abs(leap->to.y - leap->from.y);
    // The parabola is zero at both ends and reaches `arc` halfway. A rise of 2 metres gives 0.6 +
    // 0.7 = 1.3 metres above the straight line.
    placedAt = Lerp(leap->from, leap->to, t) + axis::Up * (4 * arc * t * (1 - t));
    velocity = Flattened(leap->to - leap->from) / leap->seconds;
    if (t >= 1)
        leap.reset();
}

void NavAgent::Place(float dt, LayerMask groundMask)
{
    if (!leap) {
        const Vec3 onMesh = follower->Position();
        // The ray is cast only after a sideways move, so a standing agent reuses its footing. If
        // the ray finds nothing, the mesh height serves.
        if (!footing || Flattened(*footing) != Flattened(onMesh)) {
            constexpr float above = 0.8f, below = 1.5f;
            const auto ground = useGravity
                                    ? physics::Raycast(onMesh + axis::Up * above, -axis::Up, above + below, groundMask)
                                    : std::nullopt;
            footing = Vec3(onMesh.x, ground ? ground->point.y : onMesh.y, onMesh.z);
        }
        // A slope is followed exactly; only what is steeper than that is smoothed.
        const float followed = MoveTowards(placedAt.y, footing->y, length(Flattened(onMesh - placedAt)));
        placedAt = {onMesh.x, Lerp(followed, footing->y, Easing(positionSmoothing, dt)), onMesh.z};
    }
    if (placedAt != Object().Position())
        Object().SetPosition(placedAt);
}

void NavAgent::Turn(float dt)
{
    if (!leap && !WantsToWalk()) {
        // Forgets the old heading, so that the next walk does not begin by turning towards it.
        heading = Vec3(0);
        return;
    }
    heading = Lerp(heading, velocity, Easing(rotationSmoothing, dt));
    constexpr float slowest = 0.2f, quarterTurn = 90;
    if (length(heading) < slowest)
        return;
    const auto yawOf = [](Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); };
    const float yaw = yawOf(Object().Forward());
    const float toGo = DeltaAngle(yaw, yawOf(heading));
    // With 45 degrees to go the default rate is 300 a second; from 108 degrees upwards the cap of
    // 720 applies.
    const float rate = std::min(rotationSpeed * std::abs(toGo) / quarterTurn, maxRotationSpeed);
    // Aiming at `yaw + toGo` instead of the heading's own yaw keeps to the short way round across
    // 180 degrees.
    Object().SetRotation(AngleAxis(MoveTowards(yaw, yaw + toGo, rate * dt), axis::Up));
}

} // namespace Reelmoor
