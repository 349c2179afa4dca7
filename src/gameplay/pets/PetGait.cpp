/*
 * Animates a pet's model in code, by hops or by wing beats. After the frame's updates, effort
 * eases towards walking or resting and then scales the motion, so a pet settles instead of
 * stopping dead. Phase carries the cycle from frame to frame. The results go to local position and
 * angles, on top of wherever the parent has moved.
 */
#include "gameplay/pets/PetGait.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "gameplay/pets/PetAction.h"
#include "gameplay/pets/PetBubble.h"
#include "gameplay/pets/PetController.h"

namespace Reelmoor {

void PetGait::OnValidate()
{
    action = Object().FindInParents<PetAction>();
    wingL = Object().FindChild("WingL");
    wingR = Object().FindChild("WingR");
    // Pets that set off together should not keep step.
    constexpr float goldenRatio = 0.618f;
    // Ids 1, 2 and 3 start at 0.618, 0.236 and 0.854 of a cycle.
    phase = Repeat(float(Object().Id()) * goldenRatio, 1);
}

void PetGait::LateUpdate()
{
    constexpr float easeSeconds = 0.15f;
    // A pet whose bubble is afloat counts as resting, even while it moves.
    const bool isWalking = action->isMoving && !action->_petController->bubble->IsAfloat();
    effort = MoveTowards(effort, isWalking ? 1 : 0, Time::Delta() / easeSeconds);
    if (wingL && wingR)
        Fly();
    else
        Hop();
}

void PetGait::Hop()
{
    constexpr float hopsPerSecond = 3.2f, height = 0.32f, rockDegrees = 14;
    phase = Repeat(phase + hopsPerSecond * Time::Delta(), 1);
    // Half a sine wave is never below zero here, so the model leaves the ground and lands once a
    // cycle, peaking at 0.32 halfway.
    Object().SetLocalPosition(axis::Up * (effort * height * std::sin(Pi * phase)));
    Object().SetLocalEulerAngles({-effort * rockDegrees * std::sin(2 * Pi * phase), 0, 0});
}

void PetGait::Fly()
{
    constexpr float restingBeats = 1.6f, flyingBeats = 3.4f, beatDegrees = 28;
    constexpr float restingHeight = 0.2f, flyingHeight = 0.7f, bob = 0.06f, leanDegrees = 14;
    phase = Repeat(phase + Lerp(restingBeats, flyingBeats, effort) * Time::Delta(), 1);
    const float beat = std::sin(2 * Pi * phase);
    wingR->SetLocalEulerAngles({0, 0, beat * beatDegrees});
    wingL->SetLocalEulerAngles({0, 0, -beat * beatDegrees});
    Object().SetLocalPosition(axis::Up * (Lerp(restingHeight, flyingHeight, effort) - bob * beat));
    Object().SetLocalEulerAngles({effort * leanDegrees, 0, 0});
}

} // namespace Reelmoor
