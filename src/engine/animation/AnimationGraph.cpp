/*
 * Turns the JSON of a rig's state machines into graphs, and keeps them so that whoever loads the
 * same file shares one. Load finds the files and hands Parse a source of clips; Parse reads the
 * parameters, then gives each layer to a LayerReader, which turns the names of states and
 * parameters into indices. That fixes the order: parameters before layers, and a layer's states
 * before its transitions. Unknown names fail at a JSON node near them, so playback can use the
 * indices unchecked.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/storage/Assets.h"

#include <algorithm>
#include <map>

namespace Reelmoor {
namespace {

constexpr float DefaultFadeSeconds = 0.15f;

class LayerReader {
public:
    LayerReader(const AnimationGraph& graph, const AnimationGraph::ClipSource& clipSource)
        : graph(graph), clipSource(clipSource)
    {
    }

    AnimationGraph::Layer Read(const std::string& name, const JsonNode& json)
    {
        json.AllowOnly({"ignoresSpeed", "states", "transitions"});
        layer = {name, json["ignoresSpeed"].AsBool(false), {}};
        for (const auto& [stateName, state] : json["states"].Members())
            layer.states.push_back(ReadState(stateName, state));
        if (layer.states.empty())
            json.Fail("a layer needs states");
        // The states are complete by now, so a transition may name one that is written later.
        for (const JsonNode& transition : json["transitions"].Items())
            AddTransition(transition);
        // One flag for each joint of the skeleton, since playback indexes this by joint.
        layer.moves.resize(graph.skeleton.joints.size());
        for (int joint = 0; joint < int(layer.moves.size()); ++joint)
            layer.moves[joint] =
                std::ranges::any_of(layer.states, [&](const auto& state) { return Moves(state, joint); });
        return layer;
    }

private:
    AnimationGraph::State ReadState(const std::string& name, const JsonNode& json) const
    {
        json.AllowOnly({"clip", "blend", "clips", "speed", "clears"});
        AnimationGraph::State state;
        state.name = name;
        state.clears = OptionalParameter(json["clears"]);
        state.speed = json["speed"].AsFloat(1);
        if (json.Has("clip"))
            state.motions.push_back({ReadClip(json["clip"].AsString()), 0});
        for (const auto& [clip, threshold] : json["clips"].Members())
            state.motions.push_back({ReadClip(clip), threshold.AsFloat()});
        std::ranges::sort(state.motions, {}, &AnimationGraph::Motion::threshold);
        // Playback takes a set blend to mean at least two motions and reads the second without
        // asking. With fewer it stays empty, and a lone clip simply plays.
        if (state.motions.size() > 1)
            state.blend = Parameter(json["blend"].AsString(), json);
        return state;
    }

    // A blend mixes even what its clips leave alone, which rounds, so it counts as moving every joint.
    static bool Moves(const AnimationGraph::State& state, int joint)
    {
        return state.motions.size() > 1 ||
               std::ranges::any_of(state.motions, [&](const auto& motion) { return motion.clip->Moves(joint); });
    }

    void AddTransition(const JsonNode& json)
    {
        json.AllowOnly({"from", "to", "on", "when", "after", "fade"});
        const AnimationGraph::Transition transition{.to = StateIndex(json["to"]),
                                                    .trigger = OptionalParameter(json["on"]),
                                                    .exitTime = json["after"].AsFloat(0),
                                                    .fadeSeconds = json["fade"].AsFloat(DefaultFadeSeconds)};
        std::vector<std::pair<int, bool>> conditions;
        for (const auto& [parameter, value] : json["when"].Members())
            conditions.emplace_back(Parameter(parameter, value), value.AsBool());

        // Each state gets its own copy of the conditions, appended to its block. The start is
        // noted before the append: a state that holds 2 conditions and gains 1 gets firstCondition
        // 2 and conditionCount 1.
        const auto leave = [&](AnimationGraph::State& state) {
            auto& added = state.transitions.emplace_back(transition);
            added.firstCondition = std::uint32_t(state.conditions.size());
            added.conditionCount = std::uint32_t(conditions.size());
            state.conditions.insert(state.conditions.end(), conditions.begin(), conditions.end());
        };
        for (const JsonNode& from : json["from"].Items())
            leave(layer.states[StateIndex(from)]);
        // Without "from" every state gets it, its own target included; an empty list gives it to
        // none.
        if (!json.Has("from"))
            std::ranges::for_each(layer.states, leave);
    }

    std::shared_ptr<const AnimationClip> ReadClip(const std::string& name) const { return clipSource(name); }

    int StateIndex(const JsonNode& name) const
    {
        const auto found = std::ranges::find(layer.states, name.AsString(), &AnimationGraph::State::name);
        if (found == layer.states.end())
            name.Fail(fmt::format("unknown state \"{}\"", name.AsString()));
        return int(found - layer.states.begin());
    }

    // The index is also the parameter's place in a playback's values. The failure is reported at
    // `where`, which may be the node of the value rather than of the name.
    int Parameter(std::string_view name, const JsonNode& where) const
    {
        const auto parameter = graph.FindParameter(AnimationParameter(name));
        if (!parameter)
            where.Fail(fmt::format("unknown parameter \"{}\"", name));
        return *parameter;
    }

    std::optional<int> OptionalParameter(const JsonNode& name) const
    {
        return name ? std::optional(Parameter(name.AsString(), name)) : std::nullopt;
    }

    // Borrowed, so a reader must not outlive the Parse call that makes it.
    const AnimationGraph& graph;
    const AnimationGraph::ClipSource& clipSource;
    // A member, because StateIndex looks names up in it while it is still being filled.
    AnimationGraph::Layer layer;
};

} // namespace

// The skeleton and the parameters are in place before the first LayerReader, which sizes its joint
// flags by the one and looks names up in the other.
AnimationGraph AnimationGraph::Parse(const JsonNode& json, Skeleton skeleton, const ClipSource& clipSource)
{
    json.AllowOnly({"parameters", "layers"});
    AnimationGraph graph{std::move(skeleton), {}, {}};
    for (const JsonNode& name : json["parameters"].Items())
        graph.parameters.push_back(AnimationParameter(name.AsString()).hash);
    for (const auto& [name, layer] : json["layers"].Members())
        graph.layers.push_back(LayerReader(graph, clipSource).Read(name, layer));
    return graph;
}

std::shared_ptr<const AnimationGraph> AnimationGraph::Load(std::string_view name)
{
    static std::map<std::filesystem::path, std::shared_ptr<const AnimationGraph>> loaded;
    const std::string file = fmt::format("animations/{}.json", name);
    // The first request adds an empty entry. If reading throws, it stays empty and the next call
    // tries again.
    auto& graph = loaded[Assets::Path(file)];
    if (!graph) {
        static std::map<std::filesystem::path, std::shared_ptr<const AnimationClip>> clips;
        // For "person/player" the file is animations/person/player.json and the rig is
        // animations/person.
        const std::string rig = file.substr(0, file.rfind('/'));
        const Skeleton skeleton = Skeleton::Parse(Assets::ReadJson(rig + "/skeleton.json"));
        const auto readClip = [&](const std::string& name) {
            const std::string clipFile = fmt::format("{}/clips/{}.json", rig, name);
            // The key includes the rig's folder, so clips of the same name in two rigs stay apart.
            auto& clip = clips[Assets::Path(clipFile)];
            if (!clip)
                clip =
                    std::make_shared<const AnimationClip>(AnimationClip::Parse(Assets::ReadJson(clipFile), skeleton));
            return clip;
        };
        graph = std::make_shared<const AnimationGraph>(Parse(Assets::ReadJson(file), skeleton, readClip));
    }
    return graph;
}

std::optional<int> AnimationGraph::FindParameter(AnimationParameter parameter) const
{
    const auto found = std::ranges::find(parameters, parameter.hash);
    return found == parameters.end() ? std::nullopt : std::optional(int(found - parameters.begin()));
}

} // namespace Reelmoor
