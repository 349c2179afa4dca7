/*
 * Reads world/scenery.json into scenery kinds that layouts look up by name. An entry's settings
 * are read once, then joined to a model for the entry's own name and again for each variant.
 * Mistakes are reported through the JSON node they were found in.
 */
#include "art/world/SceneryCatalog.h"

#include "art/mesh/ModelLibrary.h"
#include "art/world/Silhouette.h"
#include "engine/storage/Assets.h"

namespace Reelmoor {
namespace {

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
    const std::string recipe = node["recipe"].AsString();
    // Checked while reading, so that a wrong name is pinned to its entry and not met later, when
    // the effect is wanted.
    if (!Assets::Exists(fmt::format("effects/{}.json", recipe)))
        node["recipe"].Fail("is not an effect");
    return {recipe, node["at"].AsVec3(), node["sight"].AsEnum(Sight::close)};
}

// Reads what an entry shares with its variants. \"spin\" and \"variants\" are allowed here but
// read by Modelled and the constructor.
SceneryKind ReadKind(const JsonNode& node)
{
    node.AllowOnly({"sight", "radius", "pad", "shade", "solids", "doors", "effects", "spin", "variants"});
    SceneryKind kind;
    kind.sight = node["sight"].AsEnum(Sight::island);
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

// Takes the kind by value, so each name fills in its own copy of the shared settings.
SceneryKind Modelled(SceneryKind kind, const std::string& name, const JsonNode& node)
{
    const Model& model = SceneryModel(name, node);
    kind.name = name;
    kind.mesh = model.mesh;
    if (kind.sight == Sight::horizon)
        kind.distantMesh = Silhouette(model.mesh);
    // The spin is read only for a model with separate pieces, and has no default, so such an entry
    // must give one.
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
    // Fail must not return, since the line after it would read through the end iterator.
    if (kind == kinds.end())
        name.Fail(fmt::format("\"{}\" is not in world/scenery.json", name.AsString()));
    return kind->second;
}

const Model& SceneryModel(const std::string& name, const JsonNode& entry)
{
    const std::string path = "scenery/" + name;
    if (!ModelLibrary::Exists(path))
        entry.Fail(fmt::format("needs the model {}", path));
    return ModelLibrary::Get(path);
}

} // namespace Reelmoor
