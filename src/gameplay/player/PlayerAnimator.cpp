/*
 * Translates the player's state into animator parameters for whichever of the two models is shown.
 * SetGender chooses that model and has to run before the other calls, which use animator without a
 * check. Some methods take the value to show, while others copy a flag from the player and have to
 * be called again after it changes.
 */
#include "gameplay/player/PlayerAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "gameplay/player/AnimatorParameters.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

using namespace AnimatorParameters;

void PlayerAnimator::SetGender(bool isMale)
{
    isBoy = isMale;
    const Ref<Animator> previous = std::exchange(animator, isMale ? animatorBoy : animatorGirl);
    animatorBoy->Object().SetActive(isMale);
    animatorGirl->Object().SetActive(!isMale);
    // A change of model in mid-cast or mid-throw must not lose the animation's event.
    if (previous && previous != animator)
        animator->TakeOver(*previous);
}

void PlayerAnimator::SetIDle()
{
    animator->SetTrigger(IDLE);
}

void PlayerAnimator::Moving(bool isMoving)
{
    constexpr float dampSeconds = 0.2f;
    animator->SetBool(IS_MOVE, isMoving);
    // Damping moves the value only part of the way per call, so Moving has to be called every
    // frame for the blend to arrive.
    animator->SetFloat(BLEND___IDLE, float(player->_playerIdleType), dampSeconds, Time::Delta());
}

void PlayerAnimator::BringFishingRod(bool isBring)
{
    // A trigger stays set until a transition uses it, so a leftover one could end the next cast at
    // once.
    animator->ResetTrigger(FISHING_END);
    animator->SetTrigger(isBring ? BRING_FISHING_ROD : IDLE);
}

void PlayerAnimator::Fishing()
{
    animator->SetTrigger(FISHING);
}

void PlayerAnimator::FishingEnd()
{
    animator->SetTrigger(FISHING_END);
}

void PlayerAnimator::Reeling(bool isReeling)
{
    animator->SetBool(IS_REELING, isReeling);
}

void PlayerAnimator::JumpTrigger()
{
    animator->SetTrigger(IS_JUMP);
}

void PlayerAnimator::Jump(bool isJump)
{
    animator->SetBool(IS_JUMP, isJump);
}

void PlayerAnimator::Die()
{
    animator->SetTrigger(DEAD);
}

void PlayerAnimator::SetRunState(float state, float speed)
{
    // On a ladder, state is 1, and a speed of 0 freezes the climb in mid-pose. When walking, state
    // is 0 and the animation keeps running, so the idle still plays.
    animator->SetSpeed(state > 0 && speed == 0 ? 0 : 1);
    animator->SetBool(IS_LADDER, state == float(StateMove::ladder));
}

void PlayerAnimator::SetLadder(bool isShown)
{
    if (ladder)
        ladder->SetActive(isShown);
}

void PlayerAnimator::SetSwimingIdle()
{
    animator->SetBool(IS_SWIMMING_IDLE, player->isSwimingIdle);
}

void PlayerAnimator::SetSwiming()
{
    animator->SetBool(IS_SWIMMING, player->isSwiming);
}

void PlayerAnimator::SetFishCaltMove()
{
    animator->SetBool(IS_FISH_CALF, player->isFishCalt);
}

void PlayerAnimator::SetThrowing()
{
    animator->SetBool(IS_THROW, player->isThrowing);
}

} // namespace Reelmoor
