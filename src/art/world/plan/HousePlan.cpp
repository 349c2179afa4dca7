/*
 * Reads the house into a plan, taking its shell from the props of an island layout and the rest
 * from a file of its own. ReadHousePlan finds the shell first, then goes through the rooms in enum
 * order and has ReadPiece load a mesh for each piece.
 */
#include "art/world/plan/HousePlan.h"

#include "art/mesh/ModelLibrary.h"
#include "engine/storage/Assets.h"

#include <algorithm>

namespace Reelmoor {
namespace {

Pose ReadPose(const JsonNode& node)
{
    return {node["at"].AsVec3(), node["yaw"].AsFloat(0)};
}

HousePiecePlan ReadPiece(HouseRoom room, int id, const JsonNode& node)
{
    node.AllowOnly({"name", "at", "yaw", "pad"});
    const std::string name = node["name"].AsString(), model = HousePieceModel(name);
    if (!ModelLibrary::Exists(model))
        node.Fail(fmt::format("needs the model {}", model));
    return {room, id, name, ReadPose(node), Raised(node["pad"].AsVec2(), 0), Mesh::Make(BuildModel(model).mesh), node};
}

} // namespace

HousePlan ReadHousePlan(const IslandLayout& homePort)
{
    const auto shell = std::ranges::find(homePort.props, "House", [](const Prop& prop) { return prop.kind->name; });
    if (shell == homePort.props.end())
        homePort.file["props"].Fail("should hold the House");

    const JsonNode file = Assets::ReadJson("world/house.json");
    file.AllowOnly({"area", "entry", "rooms"});
    // The shell is a copy, but its kind still points into the catalog behind homePort, which must
    // outlive the plan.
    HousePlan plan{*shell,
                   ReadVolume(file["area"]),
                   ReadPose(file["entry"]),
                   Mesh::Make(SceneryModel("HouseRoof", file).mesh),
                   {}};
    for (const HouseRoom room : EnumValues<HouseRoom>) {
        // Ids start at 1 in each room and follow the file's order, so a piece inserted ahead of
        // others shifts their ids.
        int id = 0;
        for (const JsonNode& piece : file["rooms"][EnumName(room)].Items())
            plan.pieces.push_back(ReadPiece(room, ++id, piece));
    }
    return plan;
}

std::string WithoutSpaces(std::string name)
{
    std::erase(name, ' ');
    return name;
}

std::string HousePieceModel(const std::string& name)
{
    return "house/" + WithoutSpaces(name);
}

} // namespace Reelmoor
