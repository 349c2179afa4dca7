/*
 * Turns a press on the cast button into a cast whose luck depends on when it is let go.
 * OnPointerDown resets the hold, Update shows the luck meter after a tenth of a second, and Sweep
 * then moves luckForce up and down. HandlePointerUp casts and hides the meter. It also runs from
 * OnDisable, so a press does not outlive the button.
 */
#include "gameplay/fishing/ThrowBaitButton.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/LuckBar.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/tutorial/TutorialManager.h"

namespace Reelmoor {

void ThrowBaitButton::OnPointerDown(const PointerEvent& event)
{
    if (TutorialManager& tutorial = *Controller().tutorialManager; tutorial.IsWaitingForThrowBaitClick())
        tutorial.OnThrowBaitClicked();
    _pressed = _increasing = true;
    _isLuckActive = false;
    _holdTime = 0;
    _ieDelay.Stop();
    fishing->ReelTap(event.position);
}

// The luck force is kept, so a tap too short for the meter repeats the last cast.
void ThrowBaitButton::HandlePointerUp()
{
    // The exchange lets each press end once: if OnDisable follows the pointer's release, it finds
    // _pressed already false.
    if (!std::exchange(_pressed, false) || !fishing)
        return;
    if (fishing->IsCanCast()) {
        fishing->CastFishingRod();
        PlayClick();
    }
    _ieDelay.Stop();
    if (std::exchange(_isLuckActive, false))
        fishing->LuckBar().Hide();
}

void ThrowBaitButton::Update()
{
    constexpr float initialHoldSeconds = 0.1f;
    if (!_pressed)
        return;
    // The time is added last in the condition, so it counts only while a cast is possible. A press
    // begun too early starts its tenth of a second when casting becomes possible.
    if (!_isLuckActive && fishing->IsCanCast() && (_holdTime += Time::Delta()) >= initialHoldSeconds) {
        fishing->LuckBar().Show();
        UI().gameplayPanel->DisableTextHold();
        _isLuckActive = true;
        // The sweep uses the same timer and must begin from zero, not from the wait just served.
        _holdTime = 0;
    }
    if (_isLuckActive && !_ieDelay.IsRunning())
        Sweep();
}

void ThrowBaitButton::Sweep()
{
    constexpr float maxHoldTime = 1;
    _holdTime += Time::Delta();
    const float progress = Clamp01(_holdTime / maxHoldTime);
    // A quarter of a second into a phase, the force is a quarter of the maximum when rising and
    // three quarters when falling.
    fishing->luckForce = PlayerFishing::MaxLuckForce * (_increasing ? progress : 1 - progress);
    if (_holdTime < maxHoldTime)
        return;
    if (!_increasing)
        Log::Info("<color=yellow>_holdTime:{}</color>", _holdTime);
    _holdTime = 0;
    // While this routine runs, Update skips Sweep, so the force holds at its end for a moment
    // before the direction turns.
    _ieDelay = StartRoutine(RestAndTurn());
}

Routine ThrowBaitButton::RestAndTurn()
{
    constexpr float restSeconds = 0.04f;
    co_await Seconds(restSeconds);
    _increasing = !_increasing;
}

} // namespace Reelmoor
