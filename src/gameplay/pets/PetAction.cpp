/*
 * Keeps a pet's idle or follow state and runs its strolls as a routine: rest, ask the controller
 * for a point, wait until the walk is over. PetController decides the state and does the moving.
 */
#include "gameplay/pets/PetAction.h"

#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/pets/PetController.h"

namespace Reelmoor {

void PetAction::SetInfo()
{
    // Set directly, not through SetState: the controller may not be assigned yet, so
    // PetController::SetInfo starts the patrol itself afterwards.
    state = PetState::Idle;
    isMoving = false;
    StopPatrol();
}

void PetAction::SetState(PetState newState)
{
    // Halt asks for Idle on each tick it runs without a target; ignoring repeats keeps the current
    // rest from starting over.
    if (std::exchange(state, newState) == newState)
        return;
    StopPatrol();
    if (state == PetState::Idle)
        StartPatrol();
}

void PetAction::StartPatrol()
{
    if (_petController)
        patrolRoutine = StartRoutine(PatrolLoop());
}

Routine PetAction::PatrolLoop()
{
    constexpr float shortestRest = 1, longestRest = 2;
    while (true) {
        co_await Seconds(Random::Range(shortestRest, longestRest));
        _petController->GoToRandomPatrolPoint();
        // With no free point there is no target, and the loop goes on to another rest.
        if (const SceneObject* point = _petController->currentTarget)
            co_await WaitUntilArrived(point->Position());
    }
}

// A point in a wall or over water is never reached: the walk then ends as near as the pet can get.
Routine PetAction::WaitUntilArrived(Vec3 targetPos)
{
    while (_petController->currentTarget && !IsAt(targetPos))
        co_await NextFrame();
}

bool PetAction::IsAt(Vec3 point) const
{
    return glm::distance(Object().Position(), point) <= arriveDistance &&
           _petController->pathAgent->RemainingDistance() <= arriveDistance;
}

void PetAction::UpdateAnimation(float speed)
{
    constexpr float leastSpeed = 0.1f;
    isMoving = speed > leastSpeed;
}

void PetAction::HandleJumpAnimation()
{
    constexpr float speedAfterJump = 5;
    const bool isCrossing = _petController->pathAgent->IsCrossingLink();
    if (std::exchange(IsJumping, isCrossing) != isCrossing)
        _petController->walkSpeed = speedAfterJump;
}

} // namespace Reelmoor
