#include "engine/animation/AnimationPlayback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Reelmoor {
namespace {

void CollectEvents(const AnimationClip& clip, double fromLaps, double toLaps, std::vector<std::string_view>& events)
{
    const int lastLap = clip.Loops() ? int(toLaps) : 0;
    for (int lap = int(fromLaps); lap <= lastLap; ++lap)
        for (const auto& event : clip.Events()) {
            const double at = lap + double(event.time / clip.Length());
            if (fromLaps < at && at <= toLaps)
                events.push_back(event.name);
        }
}

} // namespace

AnimationPlayback::AnimationPlayback(std::shared_ptr<const AnimationGraph> source)
    : graph(std::move(source)), values(graph->parameters.size())
{
    for (const auto& layer : graph->layers) {
        runs.push_back({&layer});
        plays.push_back({&layer.states.front()});
    }
}

void AnimationPlayback::SetFloat(AnimationParameter parameter, float value, float dampSeconds, float deltaTime)
{
    float& current = values[IndexOf(parameter)];
    current = dampSeconds > 0 ? Lerp(value, current, std::exp(-deltaTime / dampSeconds)) : value;
}

void AnimationPlayback::SetTrigger(AnimationParameter parameter)
{
    ResetTrigger(parameter);
    firedTriggers.push_back(IndexOf(parameter));
}

void AnimationPlayback::ResetTrigger(AnimationParameter parameter)
{
    std::erase(firedTriggers, IndexOf(parameter));
}

std::vector<std::string_view> AnimationPlayback::Advance(float deltaTime)
{
    std::vector<std::string_view> events;
    std::size_t first = 0;
    for (LayerRun& run : runs) {
        for (const int trigger : firedTriggers)
            TakeTransition(run, first, trigger);
        AdvanceLayer(run, first, deltaTime, events);
        // After the events, so that leaving at the clip's end cannot skip one.
        TakeTransition(run, first, std::nullopt);
        first += run.playCount;
    }
    firedTriggers.clear();
    return events;
}

std::string_view AnimationPlayback::StateName(std::string_view layer) const
{
    std::size_t end = 0;
    for (const LayerRun& run : runs) {
        end += run.playCount;
        if (run.layer->name == layer)
            return plays[end - 1].state->name;
    }
    return {};
}

Mat4 AnimationPlayback::JointMatrix(int joint) const
{
    const int parent = Rig().joints[joint].parent;
    return parent == Skeleton::NoJoint ? LocalDeformation(joint) : JointMatrix(parent) * LocalDeformation(joint);
}

void AnimationPlayback::FillPalette(std::span<Mat4> palette) const
{
    for (int joint = 0; joint < int(std::min(palette.size(), Rig().joints.size())); ++joint) {
        const int parent = Rig().joints[joint].parent;
        palette[joint] =
            parent == Skeleton::NoJoint ? LocalDeformation(joint) : palette[parent] * LocalDeformation(joint);
    }
}

int AnimationPlayback::IndexOf(AnimationParameter parameter) const
{
    if (const auto index = graph->FindParameter(parameter))
        return *index;
    throw std::invalid_argument(fmt::format("No animation parameter is called \"{}\"", parameter.name));
}

void AnimationPlayback::TakeTransition(LayerRun& run, std::size_t first, std::optional<int> trigger)
{
    const std::size_t end = first + run.playCount;
    const Play current = plays[end - 1];
    const auto holds = [&](const auto& condition) { return (values[condition.first] != 0) == condition.second; };
    for (const auto& transition : current.state->transitions) {
        if (transition.trigger != trigger || current.laps < transition.exitTime ||
            !std::ranges::all_of(transition.conditions, holds))
            continue;
        const auto* next = &run.layer->states[transition.to];
        // Conditions that merely go on holding keep a state; only a trigger or an exit time starts it over.
        if (next == current.state && !trigger && transition.exitTime == 0)
            return;
        if (current.state->clears)
            values[*current.state->clears] = 0;
        plays.insert(plays.begin() + std::ptrdiff_t(end),
                     {next, 0, transition.fadeSeconds > 0 ? 0.f : 1.f, transition.fadeSeconds});
        ++run.playCount;
        return;
    }
}

void AnimationPlayback::AdvanceLayer(LayerRun& run, std::size_t first, float deltaTime,
                                     std::vector<std::string_view>& events)
{
    const float clipTime = run.layer->ignoresSpeed ? deltaTime : deltaTime * speed;
    std::uint32_t covered = 0;
    for (std::uint32_t i = 0; i < run.playCount; ++i) {
        Play& play = plays[first + i];
        const AnimationClip* clip = play.state->motions.empty() ? nullptr : play.state->motions.front().clip.get();
        const double before = play.laps;
        play.laps += clipTime * play.state->speed / (clip ? clip->Length() : 1);
        if (clip && i + 1 == run.playCount)
            CollectEvents(*clip, before, play.laps, events);
        if (play.weight < 1)
            play.weight = Clamp01(play.weight + deltaTime / play.fadeSeconds);
        if (play.weight == 1)
            covered = i;
    }
    const auto layerPlays = plays.begin() + std::ptrdiff_t(first);
    plays.erase(layerPlays, layerPlays + covered);
    run.playCount -= covered;
}

JointPose AnimationPlayback::Sample(const Play& play, int joint, const JointPose& beneath) const
{
    const auto& motions = play.state->motions;
    const auto sample = [&](const AnimationGraph::Motion& motion) {
        const double laps = motion.clip->Loops() ? play.laps - std::floor(play.laps) : play.laps;
        return motion.clip->Sample(joint, float(laps) * motion.clip->Length(), beneath);
    };
    if (!play.state->blend)
        return motions.empty() ? beneath : sample(motions.front());

    const float value = values[*play.state->blend];
    std::size_t upper = 1;
    while (upper + 1 < motions.size() && motions[upper].threshold < value)
        ++upper;
    const float t = InverseLerp(motions[upper - 1].threshold, motions[upper].threshold, value);
    return t == 0 ? sample(motions[upper - 1]) : Mix(sample(motions[upper - 1]), sample(motions[upper]), t);
}

Mat4 AnimationPlayback::LocalDeformation(int joint) const
{
    JointPose pose;
    std::size_t first = 0;
    for (const LayerRun& run : runs) {
        const auto layerPlays = std::span(plays).subspan(first, run.playCount);
        first += run.playCount;
        // A lone play is whole, since a fade starts another, and hands on the joints that none of the layer's
        // states move as they are. Several are a fade, which rounds, or a change that the next step tidies away.
        if (run.playCount == 1 && !run.layer->moves[joint])
            continue;
        const JointPose beneath = pose;
        for (const Play& play : layerPlays) {
            const JointPose played = Sample(play, joint, beneath);
            pose = play.weight == 1 ? played : Mix(pose, played, glm::smoothstep(0.f, 1.f, play.weight));
        }
    }
    return Rig().Deformation(joint, pose);
}

} // namespace Reelmoor
