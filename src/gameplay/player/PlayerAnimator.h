#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class Animator;
class Player;

// Switches between the boy's and the girl's model, and sets the parameters of the one in use.
class PlayerAnimator : public Component {
public:
    void SetGender(bool isMale);
    Ref<SceneObject> CurrentFishingRodPos() const { return isBoy ? posFishingRodBoy : posFishingRodGirl; }
    Ref<SceneObject> CurrentFishingRodThrowPos() const { return isBoy ? throwFishingRodBoy : throwFishingRodGirl; }

    void SetIDle();
    void Moving(bool isMoving);
    void BringFishingRod(bool isBring);
    void Fishing();
    void FishingEnd();
    void Reeling(bool isReeling);
    void JumpTrigger();
    void Jump(bool isJump);
    void Die();
    // `state` is a StateMove. A climber with no `speed` holds still.
    void SetRunState(float state, float speed);
    void SetLadder(bool isShown);

    // These copy the player's flags.
    void SetSwimingIdle();
    void SetSwiming();
    void SetFishCaltMove();
    void SetThrowing();

    Ref<Player> player;
    Ref<Animator> animator, animatorBoy, animatorGirl;
    Ref<SceneObject> posFishingRodBoy, posFishingRodGirl, throwFishingRodBoy, throwFishingRodGirl;
    Ref<SceneObject> ladder;

private:
    bool isBoy = true;
};

} // namespace Reelmoor
