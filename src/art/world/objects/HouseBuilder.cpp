/*
 * Builds the house's changeable parts as scene objects: furniture with its pads, doors and the
 * roof. They all hang under one object at the shell's pose, so their own poses are in the house's
 * space. AddHouse returns handles to them.
 */
#include "art/world/objects/HouseBuilder.h"

#include "art/world/objects/WorldObjects.h"
#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor::world {
namespace {

HousePiecePlace AddPiece(SceneObject& house, const HousePiecePlan& plan)
{
    constexpr float ankleHeight = 0.3f;
    constexpr Vec3 padSize{1.5f, 1, 1.5f};
    HousePiecePlace piece{
        plan.room, plan.id, ShowMesh(AddAt(house, plan.name, plan.pose), plan.mesh, Sight::close), {}};
    // Pieces no taller than 0.3 get no collider, so they can be walked over.
    if (plan.mesh->LocalBounds().Size().y > ankleHeight)
        AddBox(*piece.object, plan.mesh->LocalBounds(), layers::Obstacle);
    // The pad is a child of the house and not of the piece, so hiding the piece leaves the pad
    // working.
    piece.pad.object = AddAt(house, "Pad_" + WithoutSpaces(plan.name), {plan.pad});
    piece.pad.zone = AddZone(*piece.pad.object, Standing(padSize));
    return piece;
}

} // namespace

HousePlaces AddHouse(SceneObject& island, const HousePlan& plan)
{
    HousePlaces house;
    house.object = AddAt(island, "House", plan.shell.pose);
    house.entry = AddAt(*house.object, "HouseEntry", plan.entry);
    for (const HousePiecePlan& piece : plan.pieces)
        house.pieces.push_back(AddPiece(*house.object, piece));
    for (const DoorPlan& door : plan.shell.kind->doors)
        house.doors.push_back(AddDoor(*house.object, {plan.shell.kind, {}}, door));

    // The ceiling keeps the camera indoors.
    house.roof = ShowMesh(house.object->AddChild("Roof"), plan.roof, Sight::island);
    // Only a slab one unit thick, from the roof's lowest point up, is solid.
    Bounds ceiling = plan.roof->LocalBounds();
    ceiling.max.y = ceiling.min.y + 1;
    AddBox(*house.roof, ceiling, layers::Wall);
    house.roof->SetActive(false);
    return house;
}

} // namespace Reelmoor::world
