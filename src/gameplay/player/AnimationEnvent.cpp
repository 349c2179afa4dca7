/*
 * Subscribes to the animator on its own object and matches each event by name: one raises a
 * signal, two act on the player's throw, and other names are ignored.
 */
#include "gameplay/player/AnimationEnvent.h"

#include "engine/animation/Animator.h"
#include "gameplay/GameController.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

void AnimationEnvent::OnThrowing()
{
    ThePlayer().OnThrow2();
}

void AnimationEnvent::OnThrowingDone()
{
    ThePlayer().isThrowing = false;
}

void AnimationEnvent::Awake()
{
    Object().Get<Animator>().onEvent.Add(this, &AnimationEnvent::OnAnimationEvent);
}

void AnimationEnvent::OnAnimationEvent(std::string_view name)
{
    if (name == "Casting")
        Casting();
    else if (name == "OnThrowing")
        OnThrowing();
    else if (name == "OnThrowingDone")
        OnThrowingDone();
}

} // namespace Reelmoor
