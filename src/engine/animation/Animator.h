#pragma once

#include "engine/animation/AnimationPlayback.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// Plays a state machine on game time while it is enabled; a disabled one keeps its place.
// States, events and sockets advance every frame, drawn or not. The full pose is left to whoever draws it.
class Animator : public Component, public AnimationPlayback {
public:
    // See AnimationGraph::Load: "person/player".
    explicit Animator(std::string_view graph);

    // The clips' events by name, after the step in which they were passed.
    Signal<std::string_view> onEvent;

    // A child object, made at the first call, that follows the skeleton's socket of that name.
    SceneObject& Socket(std::string_view name);

    // Carries on exactly where another left off, so that swapping one model for another loses no event.
    void TakeOver(const Animator& other);

private:
    friend class AnimationSystem;

    // Only what a frame reads, on one line; the names lie apart.
    struct Follower {
        int joint = 0;
        Vec3 position;
        Quat rotation;
        Ref<SceneObject> object;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Step(float deltaTime);
    void MoveSockets();

    std::vector<Follower> followers;
    std::vector<std::string> followerSockets; // beside each follower, its socket's name
};

} // namespace Reelmoor
