#pragma once

#include "engine/animation/AnimationGraph.h"

#include <span>

namespace Reelmoor {

// One run of an AnimationGraph. Advancing only keeps time; a pose is worked out when somebody asks for it.
// Naming a parameter that the graph does not have throws.
class AnimationPlayback {
public:
    explicit AnimationPlayback(std::shared_ptr<const AnimationGraph> graph);

    const Skeleton& Rig() const { return graph->skeleton; }

    bool GetBool(AnimationParameter parameter) const { return GetFloat(parameter) != 0; }
    void SetBool(AnimationParameter parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    float GetFloat(AnimationParameter parameter) const { return values[IndexOf(parameter)]; }
    void SetFloat(AnimationParameter parameter, float value) { values[IndexOf(parameter)] = value; }
    // Eases towards `value`, covering about two thirds of the way in `dampSeconds`.
    void SetFloat(AnimationParameter parameter, float value, float dampSeconds, float deltaTime);

    // Triggers act at the next step, in the order they were fired. One that no layer wants is forgotten,
    // so it cannot go off later by surprise.
    void SetTrigger(AnimationParameter parameter);
    void ResetTrigger(AnimationParameter parameter);

    // Scales the clips' time. Cross-fades keep their length, so a paused animator still reaches its new pose.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // Returns the events that were passed, each layer's in order. The names belong to the graph.
    std::vector<std::string_view> Advance(float deltaTime);

    // The state that a layer is in, or is fading into.
    std::string_view StateName(std::string_view layer) const;

    // Takes the resting mesh to the current pose: for one joint, or for all of them.
    Mat4 JointMatrix(int joint) const;
    void FillPalette(std::span<Mat4> palette) const;

private:
    // A layer's plays lie together, layer after layer, the current state last, fading in over those before it.
    // Each names its layer, so that a frame reads the whole run of an animator in one block.
    struct Play {
        const AnimationGraph::Layer* layer;
        const AnimationGraph::State* state;
        double laps = 0; // clip lengths played
        float weight = 1, fadeSeconds = 0;
    };

    int IndexOf(AnimationParameter parameter) const;
    // A layer's plays are those from `first` to `end`, where the next layer's begin. Each step returns the new end.
    std::size_t LayerEnd(std::size_t first) const;
    std::size_t TakeTransition(std::size_t end, std::optional<int> trigger);
    std::size_t AdvanceLayer(std::size_t first, std::size_t end, float deltaTime,
                             std::vector<std::string_view>& events);
    JointPose Sample(const Play& play, int joint, const JointPose& beneath) const;
    // Where reading a joint's pose may start: plays before it leave nothing of theirs in it.
    std::size_t FirstPlayThatCounts(int joint) const;
    Mat4 LocalDeformation(int joint) const;

    std::shared_ptr<const AnimationGraph> graph;
    std::vector<float> values;
    std::vector<int> firedTriggers;
    std::vector<Play> plays;
    float speed = 1;
};

} // namespace Reelmoor
