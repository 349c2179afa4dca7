/*
 * Tracks one finger and turns its movement into a drag for each frame, which is zero whenever no
 * finger is held.
 */
#include "gameplay/camera/TouchField.h"

#include "engine/input/Input.h"
#include "gameplay/GameController.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

void TouchField::OnPointerDown(const PointerEvent& event)
{
    Pressed = true;
    PointerId = event.id;
    // Starting from the touch point keeps the first drag from jumping.
    PointerOld = event.position;
    onTouch(event.position);
}

void TouchField::OnPointerUp(const PointerEvent& event)
{
    if (event.id == PointerId)
        Release();
}

void TouchField::Update()
{
    const auto finger = Input::Current().FingerPosition(PointerId);
    if (!Pressed || !finger)
        return Release();
    // Y is flipped: a finger going from y 300 to 290 gives +10.
    TouchDist = {finger->x - PointerOld.x, PointerOld.y - finger->y};
    PointerOld = *finger;
}

void TouchField::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        return;
    Release();
    ThePlayer().UseJoystick(true);
}

void TouchField::Release()
{
    Pressed = false;
    TouchDist = {};
}

} // namespace Reelmoor
