/*
 * Draws a given view over to its object's place, turn and lens, by the real time since it was last
 * enabled, and stands in the roster only while enabled.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Reelmoor {

View VirtualCamera::Override(View view) const
{
    const Vec3 position = Object().Position();
    const Quat rotation = lookAt ? LookRotation(lookAt->Position() - position) : Object().Rotation();
    // With 0.25 seconds, 0.125 after enabling gives 0.5. A blend of zero seconds skips smoothstep,
    // which would divide by zero.
    const float blend = blendSeconds > 0 ? glm::smoothstep(0.f, blendSeconds, float(Time::RealNow() - enabledAt)) : 1;
    view.position = Lerp(view.position, position, blend);
    view.rotation = Slerp(view.rotation, rotation, blend);
    view.fieldOfView = Lerp(view.fieldOfView, fieldOfView, blend);
    return view;
}

void VirtualCamera::OnEnable()
{
    enabledAt = Time::RealNow();
    Roster<VirtualCamera>::Join(this);
}

void VirtualCamera::OnDisable()
{
    Roster<VirtualCamera>::Leave(this);
}

} // namespace Reelmoor
