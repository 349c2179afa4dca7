/*
 * Loads the kinds of scenery and derives the simpler meshes for seeing them from further off. For
 * each entry, ReadKind takes the settings once, then Modelled copies them and adds the meshes,
 * first for the entry's own name and then for each variant, so variants share settings but have
 * their own models. The kinds sit in a map whose elements do not move, so layouts can keep
 * pointers to them while the catalog lives. KeepOnlyLandmarks empties meshes in place and leaves
 * those pointers valid.
 */
#include "art/world/plan/SceneryCatalog.h"

#include "art/mesh/ModelLibrary.h"
#include "art/world/bake/Simplify.h"
#include "engine/storage/Assets.h"

namespace Reelmoor {
namespace {

constexpr float middleTrimming = 0.14f, farTrimming = 0.6f; // square metres

DoorPlan ReadDoor(const JsonNode& node)
{
    node.AllowOnly({"leaf", "at", "yaw", "sinks"});
    return {{node["at"].AsVec3(), node["yaw"].AsFloat(0)},
            Mesh::Make(SceneryModel(node["leaf"].AsString(), node["leaf"]).mesh),
            node["sinks"].AsBool(false)};
}

EffectPlan ReadEffect(const JsonNode& node)
{
    node.AllowOnly({"recipe", "at", "sight"});
    return {ReadEffectName(node["recipe"]), node["at"].AsVec3(), node["sight"].AsEnum(Sight::close)};
}

SceneryKind ReadKind(const JsonNode& node)
{
    node.AllowOnly({"sight", "sheer", "radius", "pad", "shade", "solids", "doors", "effects", "spin", "variants"});
    SceneryKind kind;
    kind.sight = node["sight"].AsEnum(Sight::island);
    kind.isSheer = node["sheer"].AsBool(false);
    kind.radius = node["radius"].AsFloat();
    kind.pad = node["pad"].AsFloat(0);
    kind.shade = node["shade"].AsFloat(0);
    kind.solids = ReadSolids(node["solids"]);
    for (const JsonNode& door : node["doors"].Items())
        kind.doors.push_back(ReadDoor(door));
    for (const JsonNode& effect : node["effects"].Items())
        kind.effects.push_back(ReadEffect(effect));
    return kind;
}

SceneryKind Modelled(SceneryKind kind, const std::string& name, const JsonNode& node)
{
    const Model model = SceneryModel(name, node);
    kind.name = name;
    kind.details[0] = model.mesh;
    for (Vertex& vertex : kind.details[0].vertices) {
        if (kind.isSheer)
            vertex.color.a = 0;
        // Comes after the alpha is zeroed, so that a sheer kind takes in every vertex.
        if (vertex.color.a < 1)
            kind.sheerBounds.Include(vertex.position);
    }
    // A close kind leaves this level empty, and the last one too unless it has a far model.
    if (kind.sight != Sight::close)
        kind.details[1] = WithoutTrimmings(model.mesh, middleTrimming);
    // What is planted by the dozen has a model for afar, such as OakFar.
    if (const std::string far = fmt::format("scenery/{}Far", name); ModelLibrary::Exists(far)) {
        // A far model serves as both the last level and the silhouette, whatever the kind's sight.
        kind.details[2] = kind.silhouette = BuildModel(far).mesh;
    } else {
        // Trims what the middle level has left, not the whole model again.
        kind.details[2] = WithoutTrimmings(kind.details[1], farTrimming);
        if (kind.sight == Sight::horizon)
            kind.silhouette = Silhouette(model.mesh);
    }
    // "spin" is read only for models that have separate pieces, and all of them turn at that one
    // speed.
    for (const auto& piece : model.pieces)
        kind.rotors.push_back({piece.pivot, Mesh::Make(piece.mesh), node["spin"].AsFloat()});
    return kind;
}

} // namespace

SceneryCatalog::SceneryCatalog()
{
    for (const auto& [name, node] : Assets::ReadJson("world/scenery.json").Members()) {
        const SceneryKind kind = ReadKind(node);
        kinds[name] = Modelled(kind, name, node);
        for (const JsonNode& variant : node["variants"].Items())
            kinds[variant.AsString()] = Modelled(kind, variant.AsString(), node);
    }
}

const SceneryKind& SceneryCatalog::Find(const JsonNode& name) const
{
    const auto kind = kinds.find(name.AsString());
    if (kind == kinds.end())
        name.Fail(fmt::format("\"{}\" is not in world/scenery.json", name.AsString()));
    return kind->second;
}

void SceneryCatalog::KeepOnlyLandmarks()
{
    for (auto& [name, kind] : kinds) {
        // The new array is built before the old one is replaced, so the whole model can be moved
        // out of it. Levels not listed come out empty. Solids, doors, rotors and bounds are kept.
        kind.details = {kind.sight == Sight::horizon ? std::move(kind.details[0]) : MeshData()};
        kind.silhouette = MeshData();
    }
}

std::string ReadEffectName(const JsonNode& name)
{
    // Only the file's existence is checked here; its contents are not read.
    if (!Assets::Exists(fmt::format("effects/{}.json", name.AsString())))
        name.Fail("is not an effect");
    return name.AsString();
}

Model SceneryModel(const std::string& name, const JsonNode& entry)
{
    const std::string path = "scenery/" + name;
    if (!ModelLibrary::Exists(path))
        entry.Fail(fmt::format("needs the model {}", path));
    return BuildModel(path);
}

} // namespace Reelmoor
