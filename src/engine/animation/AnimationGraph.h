#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationParameter.h"

#include <functional>
#include <memory>
#include <span>

namespace Reelmoor {

// An animation state machine as it is written, shared by everything that plays it.
// Its layers run side by side, each lying over those before it, and each starts in its first state.
//
// A rig is a folder under assets/animations/: skeleton.json, clips/*.json and its state machines.
struct AnimationGraph {
    // {"to": "Run", "from": ["Idle"], "on": "Go", "when": {"IsMove": true}, "after": 1, "fade": 0.2}
    // Of those that apply, the first written is taken. Without "from" it leaves any state.
    struct Transition {
        int to = 0;
        std::optional<int> trigger;
        // Where its conditions lie among its state's: each a parameter and whether it must be on.
        std::uint32_t firstCondition = 0, conditionCount = 0;
        float exitTime = 0; // lengths of the clip that must have played
        float fadeSeconds = 0;
    };

    struct Motion {
        std::shared_ptr<const AnimationClip> clip;
        float threshold = 0;
    };

    // {"clip": "run", "speed": 1.2}; {"blend": "Load", "clips": {"walk": 0, "trudge": 2}}; or {}, which moves nothing.
    // "clears" names a bool that the state switches off when it is left, so that one request plays once.
    struct State {
        std::string name;
        std::vector<Motion> motions; // by rising threshold; the first sets the pace and raises the events
        std::optional<int> blend;
        std::optional<int> clears;
        float speed = 1;
        std::vector<Transition> transitions;
        // Of all its transitions together, so that looking for the way out reads one block.
        std::vector<std::pair<int, bool>> conditions;

        std::span<const std::pair<int, bool>> Conditions(const Transition& transition) const
        {
            return std::span(conditions).subspan(transition.firstCondition, transition.conditionCount);
        }
    };

    struct Layer {
        std::string name;
        // Plays on whatever the animator's speed, for clips whose events the game waits for.
        bool ignoresSpeed = false;
        std::vector<State> states;
        // By joint: whether some state may change it. Those that none does are passed over as the pose is read.
        std::vector<bool> moves;
    };

    Skeleton skeleton;
    // Hashes of the names. Each can be set as a bool or a float, and fired as a trigger besides.
    std::vector<std::uint32_t> parameters;
    std::vector<Layer> layers;

    // The clip of that name, moving this graph's skeleton.
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;
    static AnimationGraph Parse(const JsonNode& json, Skeleton skeleton, const ClipSource& clipSource);
    // "person/player" reads animations/person/player.json, once. A clip is read once for all the rig's graphs,
    // so that people who play it in different graphs share its frames.
    static std::shared_ptr<const AnimationGraph> Load(std::string_view name);

    std::optional<int> FindParameter(AnimationParameter parameter) const;
};

} // namespace Reelmoor
