#pragma once

#include "engine/base/Callback.h"
#include "engine/time/Routine.h"

#include <string>
#include <string_view>

namespace Reelmoor {

class SceneObject;

// A piece of behaviour on a scene object. Its life:
//
//   OnAttached   as it is added, asleep or not: the place to add the components it cannot do without
//   OnValidate   once, when the scene or template it is in has been built, active or not: the place for wiring
//   Awake        once, when its object is first active; of components woken together, all wake before any is enabled
//   OnEnable     whenever it becomes enabled on an active object
//   Start        once, before its first update
//   FixedUpdate, Update, LateUpdate    while enabled on an active object, by execution order, then age
//   OnDisable    whenever that ends, also before it is destroyed
//   OnDestroy    once, if it had woken
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet set in the constructor.
    SceneObject& Object() const { return *sceneObject; }
    const std::string& ClassName() const;

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return live; }

    // Runs the routine up to its first wait. It stops when the object is deactivated, though not when
    // the component is disabled, and is refused on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Lower goes first.
    virtual int ExecutionOrder() const { return 0; }

protected:
    virtual void OnAttached() {}
    virtual void OnValidate() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Its own object was put under another parent, active or not.
    virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}

    // These reach the components of active objects.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    // From SceneObject::SendMessage and BroadcastMessage.
    virtual void OnMessage(std::string_view /*message*/) {}

    // For a class whose base updates every frame and which itself does not: an override of Update that
    // calls this takes the component off the list for good, as the base's own version does.
    void LeaveFrameUpdates() { wantedUpdates &= ~Frame; }
    // For one whose late update has nothing to do until something starts its work again: it leaves that list,
    // and ResumeLateUpdates puts it back in its place there, in time for the running pass if its turn is still
    // to come, as though it had never left.
    void PauseLateUpdates() { wantedUpdates &= ~Late; }
    void ResumeLateUpdates();

private:
    friend class Scene;
    friend class SceneObject;
    friend class UpdateList;

    enum UpdateKind : unsigned { Fixed = 1, Frame = 2, Late = 4 };

    // Override these freely. They are private because the base's own version takes the component off the list.
    virtual void FixedUpdate() { wantedUpdates &= ~Fixed; }
    virtual void Update() { wantedUpdates &= ~Frame; }
    virtual void LateUpdate() { wantedUpdates &= ~Late; }

    void Validate();
    void Wake();
    void RefreshLiveness();
    bool WasLiveAtPassStart() const;
    void Finish();

    // What an update list reads of every member each frame comes first, next to the table of virtual functions,
    // so that a component costs it as few cache lines as can be.
    unsigned wantedUpdates = Fixed | Frame | Late, listedUpdates = 0;
    bool enabledSelf = true, validated = false, awake = false, live = false, started = false, hasRoutines = false;
    // What it was before its first change of liveness in the latest pass of updates, and which pass that was:
    // whether it was live when that pass began.
    bool liveBeforeFlips = false;
    std::uint64_t flippedInPass = 0;
    SceneObject* sceneObject = nullptr;
    std::uint64_t birthOrder = 0;
};

} // namespace Reelmoor
