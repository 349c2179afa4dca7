/*
 * Turns a finger's drag, or the stick read from Input while no finger is down, into a tilt that
 * sets the direction and moves the knob. The first finger owns the stick until it lifts or Reset
 * runs, and others are ignored meanwhile.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasQueries.h"

namespace Reelmoor {

void Joystick::Reset()
{
    // Home is put back only if a finger was held, because OnPointerDown is what saves it.
    if (std::exchange(finger, std::nullopt) && base)
        base->SetAnchoredPosition(home);
    Tilt({});
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    if (finger)
        return;
    finger = event.id;
    origin = Rectangle().ScreenToLocal(event.position);
    if (base) {
        home = base->AnchoredPosition();
        base->Object().SetLocalPosition(Vec3(origin - base->LocalRect().Center(), 0));
    }
    Tilt({});
}

void Joystick::OnDrag(const PointerEvent& event)
{
    if (finger == event.id)
        Tilt((Rectangle().ScreenToLocal(event.position) - origin) / radius);
}

void Joystick::OnPointerUp(const PointerEvent& event)
{
    if (finger == event.id)
        Reset();
}

void Joystick::Update()
{
    if (finger)
        return;
    const Vec2 pushed = Input::Current().Stick();
    // A stick at rest that nothing pushes would only be put back where it stands.
    if (pushed == Vec2() && tilt == Vec2())
        return;
    const RectTransform& resting = base ? *base : Rectangle();
    const bool reachable = pushed != Vec2() && canvas::TouchTargetAt(resting.ScreenRect().Center()) == &Object();
    Tilt(reachable ? pushed : Vec2());
}

void Joystick::Tilt(Vec2 to)
{
    const float length = glm::length(to);
    to /= std::max(length, 1.f);
    // The dead zone mutes the direction but not the knob: with a radius of 100, a drag of 5 moves
    // the knob by 5 and still reads as zero.
    direction = length > deadZone ? to : Vec2();
    if (knob)
        knob->SetAnchoredPosition(to * radius);
    tilt = to;
}

} // namespace Reelmoor
