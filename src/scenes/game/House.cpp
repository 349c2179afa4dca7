/*
 * Prepares the house that is built piece by piece. Each room gets an object of its own, and each
 * piece gets a RoomItem and a construction pad with a price sign. The places come ready from
 * scene.world, and components are attached to them here. RoomController collects the items and the
 * pads, and the game controller keeps a reference to it.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/effects/Effects.h"
#include "art/mesh/ModelObject.h"
#include "art/theme/Theme.h"
#include "art/world/objects/WorldObjects.h"
#include "data/GameData.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/camera/CameraFoward.h"
#include "gameplay/house/ConstructionButton.h"
#include "gameplay/house/RoomController.h"
#include "gameplay/house/RoomItem.h"

namespace Reelmoor {
namespace {

SceneObject& AddFace(SceneObject& parent, std::string name, std::string_view model)
{
    return world::ShowMesh(parent.AddChild(std::move(name)), WholeMesh(model), Sight::close);
}

void AddSign(ConstructionButton& button)
{
    using namespace theme;
    SceneObject& sign = world::AddAt(*button.buttonTransform, "Holder", {axis::Up * 1.35f});
    sign.Add<CameraFoward>();
    auto& canvas = sign.Add<WorldCanvas>();
    // At this scale the plate of 380 by 124 units comes out about 2.96 m wide and 0.97 m high.
    canvas.metresPerUnit = 0.0078f;
    canvas.drawDistance = world::closeSight;
    canvas.Rectangle().SetSize({380, 124});
    auto row = Node(sign).Panel(frames::Plate).Row(4);
    row.Icon("icons/coin", 80);
    // Created empty and kept on the button, which can fill in the price. With the icon's 80 it
    // takes 340 of the plate's 380 units, leaving 40 for gaps and edges.
    button.costDisplay = row.Label("", text::Value).Tint(Gold).Width(260).Height(108).Named("costDisplay");
    button.Holder = sign;
}

ConstructionButton& AddPad(const HousePiecePlace& piece, RoomItem& item, RoomController& rooms)
{
    auto& button = piece.pad.object->Add<ConstructionButton>();
    button.HouseRoom = piece.room;
    button.id = piece.id;
    button.associatedRoomItem = item;
    button.roomController = rooms;
    // Both faces and the sign hang from this object, so they move as one. It must be set before
    // AddSign, which reads it.
    button.buttonTransform = piece.pad.object->AddChild("buttonTransform");
    button.buttonObject = AddFace(*button.buttonTransform, "buttonObject", "props/BuildPad");
    button.buttonCantBuy = AddFace(*button.buttonTransform, "buttonCantBuy", "props/BuildPadTooDear");
    AddSign(button);
    return button;
}

} // namespace

void AddHouse(GameSceneParts& scene)
{
    const HousePlaces& house = scene.world.house;
    auto& rooms = scene.AddManager<RoomController>();
    rooms.roomData = &Tables().rawRoomInfo;
    rooms.playerTransform = house.entry;
    rooms.roofTop = house.roof;
    rooms.buildPoof = effects::AddTo(house.object->AddChild("BuildPoof"), effects::BuildPoof, false);

    // The child is named after the enum value because the next loop finds a piece's room by that
    // name.
    for (const HouseRoom room : EnumValues<HouseRoom>)
        house.object->AddChild(std::string(EnumName(room))).Add<RoomItemManager>();
    for (const HousePiecePlace& piece : house.pieces) {
        piece.object->SetParent(house.object->FindChild(EnumName(piece.room)));
        auto& item = piece.object->Add<RoomItem>();
        item.HouseRoom = piece.room;
        // Both lists grow by one for each piece, so the same index in houseItems and
        // constructionButtons means the same piece. Keep the two lines together.
        rooms.houseItems.emplace_back(item);
        rooms.constructionButtons.emplace_back(AddPad(piece, item, rooms));
    }
    scene.controller.roomController = rooms;
}

} // namespace Reelmoor
