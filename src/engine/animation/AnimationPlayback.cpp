/*
 * Runs a graph by keeping, for each layer, a short stack of plays: the current state last, those
 * it is fading over before it. Advance takes each layer through fired triggers, then time and
 * events, then the transitions that need no trigger. Poses are not stored: JointMatrix and
 * FillPalette work them out from the plays, lowest layer first, each layer sampled over the result
 * of those beneath. A layer keeps at least one play, and its first play has full weight, which the
 * other steps rely on.
 */
#include "engine/animation/AnimationPlayback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Reelmoor {
namespace {

// Counts an event that lies after fromLaps and up to toLaps, so that steps that meet end to end
// raise it once. With an event at 0.25 laps, a looping step from 0.9 to 1.3 finds it at 1.25, in
// lap 1. A clip that does not loop has only lap 0.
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

// The plays point into the graph, which the shared pointer keeps alive. The values start at 0, so
// each bool starts off.
AnimationPlayback::AnimationPlayback(std::shared_ptr<const AnimationGraph> source)
    : graph(std::move(source)), values(graph->parameters.size())
{
    for (const auto& layer : graph->layers)
        plays.push_back({&layer, &layer.states.front()});
}

void AnimationPlayback::SetFloat(AnimationParameter parameter, float value, float dampSeconds, float deltaTime)
{
    float& current = values[IndexOf(parameter)];
    // What is left of the distance shrinks by the same factor however the time is cut into steps.
    // From 0 towards 10, with both times 0.1, the factor is about 0.37 and the result about 6.3.
    current = dampSeconds > 0 ? Lerp(value, current, std::exp(-deltaTime / dampSeconds)) : value;
}

void AnimationPlayback::SetTrigger(AnimationParameter parameter)
{
    // Firing again moves the trigger to the end of the order instead of listing it twice.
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
    // Goes by index, because transitions and finished fades insert and erase plays on the way.
    for (std::size_t first = 0; first < plays.size();) {
        std::size_t end = LayerEnd(first);
        // Each trigger is tried on the newest play, so two fired together can lead through two
        // states in one step.
        for (const int trigger : firedTriggers)
            end = TakeTransition(end, trigger);
        end = AdvanceLayer(first, end, deltaTime, events);
        // After the events, so that leaving at the clip's end cannot skip one.
        first = TakeTransition(end, std::nullopt);
    }
    // Only now, since each layer has to see the same triggers.
    firedTriggers.clear();
    return events;
}

std::string_view AnimationPlayback::StateName(std::string_view layer) const
{
    for (std::size_t first = 0, end = 0; first < plays.size(); first = end) {
        end = LayerEnd(first);
        if (plays[first].layer->name == layer)
            return plays[end - 1].state->name;
    }
    return {};
}

Mat4 AnimationPlayback::JointMatrix(int joint) const
{
    const int parent = Rig().joints[joint].parent;
    return parent == Skeleton::NoJoint ? LocalDeformation(joint) : JointMatrix(parent) * LocalDeformation(joint);
}

// A parent comes before its children, so its matrix is already in the palette and no chain is
// walked twice. A short palette gets the first joints only; the rest of a long one is left as it
// was.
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

std::size_t AnimationPlayback::LayerEnd(std::size_t first) const
{
    std::size_t end = first + 1;
    while (end < plays.size() && plays[end].layer == plays[first].layer)
        ++end;
    return end;
}

std::size_t AnimationPlayback::TakeTransition(std::size_t end, std::optional<int> trigger)
{
    // A copy, because the insert below may move the plays.
    const Play current = plays[end - 1];
    const auto holds = [&](const auto& condition) { return (values[condition.first] != 0) == condition.second; };
    for (const auto& transition : current.state->transitions) {
        // Without a trigger this passes only transitions that name none; with one, only those that
        // name it.
        if (transition.trigger != trigger || current.laps < transition.exitTime ||
            !std::ranges::all_of(current.state->Conditions(transition), holds))
            continue;
        const auto* next = &current.layer->states[transition.to];
        // Conditions that merely go on holding keep a state; only a trigger or an exit time starts it over.
        if (next == current.state && !trigger && transition.exitTime == 0)
            return end;
        if (current.state->clears)
            values[*current.state->clears] = 0;
        // Without a fade the play starts at full weight, so AdvanceLayer never divides by a fade
        // of 0.
        plays.insert(plays.begin() + std::ptrdiff_t(end),
                     {current.layer, next, 0, transition.fadeSeconds > 0 ? 0.f : 1.f, transition.fadeSeconds});
        return end + 1;
    }
    return end;
}

std::size_t AnimationPlayback::AdvanceLayer(std::size_t first, std::size_t end, float deltaTime,
                                            std::vector<std::string_view>& events)
{
    const std::size_t count = end - first;
    // Fades below use deltaTime itself, untouched by the speed.
    const float clipTime = plays[first].layer->ignoresSpeed ? deltaTime : deltaTime * speed;
    std::size_t covered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Play& play = plays[first + i];
        const AnimationClip* clip = play.state->motions.empty() ? nullptr : play.state->motions.front().clip.get();
        const double before = play.laps;
        // A step of 0.1 s at state speed 1.5 in a clip of 2 s adds 0.075 laps. A state without
        // clips counts seconds, and its exit times with them.
        play.laps += clipTime * play.state->speed / (clip ? clip->Length() : 1);
        // Only the current state raises events; those fading out stay silent.
        if (clip && i + 1 == count)
            CollectEvents(*clip, before, play.laps, events);
        if (play.weight < 1)
            play.weight = Clamp01(play.weight + deltaTime / play.fadeSeconds);
        // A play at full weight hides those before it. With weights 1, 0.4 and 1 the first two go;
        // the last play always stays.
        if (play.weight == 1)
            covered = i;
    }
    const auto layerPlays = plays.begin() + std::ptrdiff_t(first);
    plays.erase(layerPlays, layerPlays + std::ptrdiff_t(covered));
    return end - covered;
}

JointPose AnimationPlayback::Sample(const Play& play, int joint, const JointPose& beneath) const
{
    const auto& motions = play.state->motions;
    const auto sample = [&](const AnimationGraph::Motion& motion) {
        // The whole laps are dropped while still in double, so a long-running loop keeps its
        // precision: 3.25 laps of a 2 s clip read at 0.5 s.
        const double laps = motion.clip->Loops() ? play.laps - std::floor(play.laps) : play.laps;
        return motion.clip->Sample(joint, float(laps) * motion.clip->Length(), beneath);
    };
    if (!play.state->blend)
        return motions.empty() ? beneath : sample(motions.front());

    const float value = values[*play.state->blend];
    // Finds the pair of motions around the value. With thresholds 0, 2 and 5, a value of 3 picks
    // the last two and gives t = 1/3.
    std::size_t upper = 1;
    while (upper + 1 < motions.size() && motions[upper].threshold < value)
        ++upper;
    const float t = InverseLerp(motions[upper - 1].threshold, motions[upper].threshold, value);
    return t == 0 ? sample(motions[upper - 1]) : Mix(sample(motions[upper - 1]), sample(motions[upper]), t);
}

std::size_t AnimationPlayback::FirstPlayThatCounts(int joint) const
{
    // A whole play of one clip that keys the joint sets it outright, whatever the layers beneath made of it.
    for (std::size_t i = plays.size(); i-- > 0;) {
        const Play& play = plays[i];
        // The only play of its layer, thus not part of a fade.
        const bool alone =
            (i == 0 || plays[i - 1].layer != play.layer) && (i + 1 == plays.size() || plays[i + 1].layer != play.layer);
        if (alone && play.weight == 1 && !play.state->blend && !play.state->motions.empty() &&
            play.state->motions.front().clip->Moves(joint))
            return i;
    }
    return 0;
}

Mat4 AnimationPlayback::LocalDeformation(int joint) const
{
    JointPose pose, beneath;
    for (std::size_t i = FirstPlayThatCounts(joint); i < plays.size(); ++i) {
        const Play& play = plays[i];
        if (i == 0 || plays[i - 1].layer != play.layer) {
            // A lone play is whole, since a fade starts another, and hands on the joints that none of the
            // layer's states move as they are. Several are a fade, which rounds, or a change soon tidied away.
            const bool alone = i + 1 == plays.size() || plays[i + 1].layer != play.layer;
            if (alone && !play.layer->moves[joint])
                continue;
            // Plays of one layer are all sampled over the same pose, that of the layers before it.
            beneath = pose;
        }
        const JointPose played = Sample(play, joint, beneath);
        // Eases the linear weight in and out: 0.25 counts as about 0.16.
        pose = play.weight == 1 ? played : Mix(pose, played, glm::smoothstep(0.f, 1.f, play.weight));
    }
    return Rig().Deformation(joint, pose);
}

} // namespace Reelmoor
