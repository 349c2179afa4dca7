#include "engine/animation/Animator.h"

#include "engine/base/Failure.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace Reelmoor {

// Steps the animators after the updates that set their parameters.
class AnimationSystem : public System {
public:
    void Add(Animator& animator) { animators.push_back({&animator}); }
    void SetLive(const Animator& animator, bool live)
    {
        if (Entry* entry = Find(animator))
            entry->live = live;
    }
    void Remove(const Animator& animator)
    {
        if (Entry* entry = Find(animator))
            *entry = {};
    }

    PhaseSet Phases() const override { return {Phase::Animation}; }
    void Run(Phase phase) override
    {
        if (phase != Phase::Animation)
            return;
        std::erase_if(animators, [](const Entry& entry) { return !entry.animator; });
        // By index, because an event may wake further animators.
        for (std::size_t i = 0, count = animators.size(); i < count; ++i)
            if (animators[i].live)
                animators[i].animator->Step(Time::Delta());
    }

private:
    // In the order they woke, which is the order they step in. Whether each is enabled on an active object
    // is kept here, so that those that are not are passed over without a fetch of their own memory.
    struct Entry {
        Animator* animator = nullptr;
        bool live = false;
    };

    Entry* Find(const Animator& animator)
    {
        const auto found = std::ranges::find(animators, &animator, &Entry::animator);
        return found == animators.end() ? nullptr : &*found;
    }

    std::vector<Entry> animators;
};

Animator::Animator(std::string_view graph) : AnimationPlayback(AnimationGraph::Load(graph)) {}

SceneObject& Animator::Socket(std::string_view name)
{
    for (std::size_t i = 0; i < followers.size(); ++i)
        if (followerSockets[i] == name && followers[i].object)
            return *followers[i].object;

    const Skeleton::Socket* socket = Rig().FindSocket(name);
    if (!socket)
        throw std::invalid_argument(fmt::format("No socket is called \"{}\"", name));
    followers.push_back({socket->joint, socket->position, socket->rotation, Object().AddChild(socket->name)});
    followerSockets.push_back(socket->name);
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

void Animator::OnEnable()
{
    Runtime::Get<AnimationSystem>().SetLive(*this, true);
}

void Animator::OnDisable()
{
    Runtime::Get<AnimationSystem>().SetLive(*this, false);
}

void Animator::OnDestroy()
{
    Runtime::Get<AnimationSystem>().Remove(*this);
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
    for (const Follower& follower : followers) {
        SceneObject* object = follower.object.Get();
        if (!object)
            continue;
        const Mat4 joint = JointMatrix(follower.joint);
        object->SetLocalPosition(TransformPoint(joint, follower.position));
        // By its axes, so that a stretched limb does not stretch what it holds.
        object->SetLocalRotation(LookRotation(Vec3(joint[2]), Vec3(joint[1])) * follower.rotation);
    }
}

} // namespace Reelmoor
