/*
 * Moves one hand through the steps of a first catch and remembers which step is on. MoveToArrow
 * opens the sequence, and until then the setters and the tap steps do nothing. The hand then
 * swings towards the rod, taps at the hold position, taps a target if that step was switched on,
 * and last taps the strength bar, whose completion closes the sequence.
 */
#include "progression/tutorial/Tutorial.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

void Tutorial::Play()
{
    Object().SetActive(true);
    Controller().arrow->SetActive(true);
}

void Tutorial::MoveToArrow()
{
    constexpr float seconds = 1;
    _isStart = _isBring = true;
    Controller().arrow->SetActive(false);
    // A player who already has the rod skips the swing. The flags must be set first, or SetIsBring
    // would return at its guard.
    if (ThePlayer().playerFishing->IsBring())
        return SetIsBring(false);
    ShowHand(false);
    Object().SetPosition(_posHand);
    moving.Kill();
    // Runs back and forth without end, so the steps that follow have to kill it before placing the
    // hand.
    moving = tween::Move(this, Object(), _posBring, seconds).SetEase(Ease::Linear).SetLoops(Forever, LoopType::Yoyo);
}

void Tutorial::SetIsBring(bool value)
{
    if (!_isBring || !_isStart)
        return;
    _isBring = value;
    _isHold = true;
    moving.Kill();
    Object().SetRotation({});
    TapAt(_posHold);
}

void Tutorial::SetIsHold(bool value)
{
    if (!_isStart)
        return;
    _isHold = value;
    if (!value)
        Dismiss();
}

void Tutorial::SetIsTapTarget(bool value)
{
    if (_isStart)
        _isTapTarget = value;
}

void Tutorial::TapTarget(Vec3 position)
{
    if (!_isStart || !_isTapTarget)
        return;
    _arrow->SetActive(false);
    TapAt(position);
}

void Tutorial::CompleteTapTarget()
{
    // Cleared first, so that a late TapTarget can't bring the hand back.
    _isTapTarget = false;
    Dismiss();
}

void Tutorial::TapStrengthBar(Vec3 position)
{
    if (_isStart)
        TapAt(position);
}

void Tutorial::CompleteStrengthBar()
{
    // Only the first call after a start gets through; clearing the flag also silences the setters
    // and tap steps.
    if (!std::exchange(_isStart, false))
        return;
    moving.Kill();
    Dismiss();
}

void Tutorial::ShowHand(bool isTouching)
{
    _poitingHand->SetActive(!isTouching);
    _touchHand->SetActive(isTouching);
}

void Tutorial::TapAt(Vec3 position)
{
    constexpr float seconds = 0.2f;
    Object().SetActive(true);
    Object().SetPosition(position);
    ShowHand(false);
    // An older loop left running would switch the two hands against the new one.
    _tweenTap.Kill();
    // Pointing and touching last 0.2 seconds each, so a full tap repeats every 0.4 seconds.
    _tweenTap = tween::Sequence(this)
                    .AppendInterval(seconds)
                    .AppendCallback([this] { ShowHand(true); })
                    .AppendInterval(seconds)
                    .AppendCallback([this] { ShowHand(false); })
                    .SetLoops(Forever);
}

void Tutorial::Dismiss()
{
    _tweenTap.Kill();
    Object().SetActive(false);
}

} // namespace Reelmoor
