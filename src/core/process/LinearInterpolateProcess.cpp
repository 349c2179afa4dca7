/*
 * Moves values and objects at a constant speed, either by stepping a current value towards its end
 * or by working out a position from the elapsed time. Both kinds mark themselves terminated on
 * arrival, and the stepping kind then lands on its exact end in OnTerminate.
 */
#include "core/process/LinearInterpolateProcess.h"

#include <cmath>

namespace Reelmoor {
namespace {

constexpr float closeEnoughMetres = 0.2f;

} // namespace

void LinearInterpolateProcess::Update(float dt)
{
    // A speed of 0 would never arrive, so it ends at once and OnTerminate jumps to the end.
    const bool canGetCloser = std::abs(speed) > 0 && std::abs(current - end) > std::max(epsilon, 0.f);
    if (!canGetCloser)
        return Terminate();
    current = MoveTowards(current, end, std::abs(speed) * dt);
    TimedUpdate();
}

void LinearInterpolateProcess::OnTerminate()
{
    current = end;
    TimedUpdate();
}

TransformMoveXProcess::TransformMoveXProcess(SceneObject& transform, float start, float end, float speed)
    : LinearInterpolateProcess(start, end, speed, closeEnoughMetres), transform(transform), curPos(transform.Position())
{
}

void TransformMoveXProcess::SetInfo(float from, float to)
{
    current = from;
    end = to;
    // Only the sign changes: Update steps by the absolute value, so the pace stays.
    speed = std::copysign(speed, to - from);
}

void TransformMoveXProcess::TimedUpdate()
{
    curPos.x = current;
    if (transform)
        transform->SetPosition(curPos);
}

void TranformInterpolateProcess::SetInfo(SceneObject& transform, Vec3 startPosition, Vec3 endPosition,
                                         float unitsPerSecond)
{
    movetransform = transform;
    startPos = startPosition;
    endPos = endPosition;
    speed = unitsPerSecond;
    timer = 0;
}

void TranformInterpolateProcess::Update(float dt)
{
    timer += dt;
    const float journeyLength = glm::distance(startPos, endPos);
    // At 2 units a second over 10 units, 1.5 seconds give 1.5 * 2 / 10 = 0.3 of the way. Equal
    // ends count as arrived, which avoids dividing by 0.
    const float fracJourney = journeyLength > 0 ? timer * speed / journeyLength : 1;
    if (movetransform)
        movetransform->SetPosition(Lerp(startPos, endPos, Clamp01(fracJourney)));
    if (fracJourney >= 1)
        Terminate();
}

} // namespace Reelmoor
