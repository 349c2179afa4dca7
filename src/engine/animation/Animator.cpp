#include "engine/animation/Animator.h"

#include "engine/base/Failure.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace Reelmoor {

// Steps the animators after the updates that set their parameters.
class AnimationSystem : public System {
public:
    void Add(Animator& animator) { animators.emplace_back(animator); }

    PhaseSet Phases() const override { return {Phase::Animation}; }
    void Run(Phase phase) override
    {
        if (phase != Phase::Animation)
            return;
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
        // By index, because an event may wake further animators.
        for (std::size_t i = 0, count = animators.size(); i < count; ++i)
            if (Animator* animator = animators[i]; animator && animator->IsActiveAndEnabled())
                animator->Step(Time::Delta());
    }

private:
    std::vector<Ref<Animator>> animators;
};

Animator::Animator(std::string_view graph) : AnimationPlayback(AnimationGraph::Load(graph)) {}

SceneObject& Animator::Socket(std::string_view name)
{
    for (const Follower& follower : followers)
        if (follower.socket.name == name && follower.object)
            return *follower.object;

    const Skeleton::Socket* socket = Rig().FindSocket(name);
    if (!socket)
        throw std::invalid_argument(fmt::format("No socket is called \"{}\"", name));
    followers.push_back({*socket, Object().AddChild(socket->name)});
    MoveSockets();
    return *followers.back().object;
}

void Animator::TakeOver(const Animator& other)
{
    AnimationPlayback::operator=(other);
    MoveSockets();
}

void Animator::Awake()
{
    Runtime::Get<AnimationSystem>().Add(*this);
}

void Animator::Step(float deltaTime)
{
    const auto events = Advance(deltaTime);
    MoveSockets();
    for (const std::string_view event : events)
        Failures::Guard([&] { onEvent(event); });
}

void Animator::MoveSockets()
{
    for (const auto& [socket, object] : followers) {
        if (!object)
            continue;
        const Mat4 joint = JointMatrix(socket.joint);
        object->SetLocalPosition(TransformPoint(joint, socket.position));
        // By its axes, so that a stretched limb does not stretch what it holds.
        object->SetLocalRotation(LookRotation(Vec3(joint[2]), Vec3(joint[1])) * socket.rotation);
    }
}

} // namespace Reelmoor
