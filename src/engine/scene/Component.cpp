/*
 * Carries a component through its life by comparing flags with the state they should have, so that
 * each handler runs only on a real change. Scene calls Validate, Wake and RefreshLiveness in that
 * order, and Finish at the end. Handlers run inside a guard, after the flags are set, so a nested
 * call sees the new state.
 */
#include "engine/scene/Component.h"

#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/time/RoutineScheduler.h"

namespace Reelmoor {

const std::string& Component::ClassName() const
{
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool value)
{
    enabledSelf = value;
    RefreshLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!sceneObject->IsActiveInHierarchy()) {
        Log::Error("{} cannot start a routine: \"{}\" is inactive", ClassName(), sceneObject->Name());
        return {};
    }
    // Says that there may be routines to stop; it stays set after they have ended by themselves.
    hasRoutines = true;
    return Runtime::Get<RoutineScheduler>().Start(this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(hasRoutines, false))
        Runtime::Get<RoutineScheduler>().StopAllOf(this);
}

void Component::ResumeLateUpdates()
{
    if (std::exchange(wantedUpdates, wantedUpdates | Late) & Late)
        return;
    // One that is not live comes back with the rest of its updates when it is.
    if (live)
        Scene::Current().lateUpdates.Add(*this);
}

bool Component::WasLiveAtPassStart() const
{
    // A component that went off and on again in this pass still counts as live at its start.
    return flippedInPass == UpdateList::Passes() ? liveBeforeFlips : live;
}

void Component::Validate()
{
    if (!std::exchange(validated, true))
        Failures::Guard([this] { OnValidate(); });
}

void Component::Wake()
{
    // The object is checked first, so an inactive one leaves the flag unset and can wake later.
    if (sceneObject->IsActiveInHierarchy() && !std::exchange(awake, true))
        Failures::Guard([this] { Awake(); });
}

void Component::RefreshLiveness()
{
    const bool shouldLive = awake && enabledSelf && sceneObject->IsActiveInHierarchy();
    if (std::exchange(live, shouldLive) == shouldLive)
        return;
    // Only the first flip in a pass is noted; the state before it was the opposite of the new one.
    if (flippedInPass != UpdateList::Passes()) {
        flippedInPass = UpdateList::Passes();
        liveBeforeFlips = !shouldLive;
    }
    if (shouldLive)
        Scene::Current().Enlist(*this);
    Failures::Guard([&] { shouldLive ? OnEnable() : OnDisable(); });
}

void Component::Finish()
{
    // This doesn't disable the component, so the caller must have done that before.
    if (std::exchange(awake, false))
        Failures::Guard([this] { OnDestroy(); });
}

} // namespace Reelmoor
