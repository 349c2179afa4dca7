#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class PetController;

enum class PetState { Idle, Follow };

// A pet's state, and the strolls it takes while idle.
class PetAction : public Component {
public:
    void SetInfo();
    void SetState(PetState newState);
    void StartPatrol();
    void StopPatrol() { patrolRoutine.Stop(); }
    void UpdateAnimation(float speed);
    void HandleJumpAnimation();

    PetState state = PetState::Idle;
    bool IsJumping = false; // crossing a link
    bool isMoving = false;
    Ref<PetController> _petController;
    float arriveDistance = 0.3f;

private:
    Routine PatrolLoop();
    Routine WaitUntilArrived(Vec3 targetPos);
    bool IsAt(Vec3 point) const;

    RoutineHandle patrolRoutine;
};

} // namespace Reelmoor
