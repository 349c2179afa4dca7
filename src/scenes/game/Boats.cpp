/*
 * Gives the pool a template for each type of boat and sets up the advice on voyages. A boat's root
 * carries the body and a wide boarding trigger, while children hold the visible model and a small
 * solid hull. The player gets a deck object for each type as well, and the player and the gameplay
 * panel must exist before AddBoats runs.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/effects/Effects.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelObject.h"
#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "gameplay/Pool.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/LaggingTurn.h"
#include "gameplay/player/Player.h"
#include "progression/tutorial/SeaAdvice.h"
#include "shop/hotbar/ItemSelectInGame.h"

namespace Reelmoor {
namespace {

// A slab smaller than the boat: masts must not catch a cast, nor the stern the pier it was thrown from.
MeshData HullShape(Vec3 boatSize)
{
    constexpr float deck = 0.3f, share = 0.3f;
    // These are half extents, so the slab covers 0.6 of the boat each way: a boat 10 long gets a
    // hull 6 long.
    const float x = boatSize.x * share, z = boatSize.z * share;
    MeshData hull;
    // Two flat sheets, at the bottom and at deck height, each of two triangles. They are only the
    // input for the collision mesh that BuildBoat has cooked.
    for (const float y : {0.f, deck}) {
        hull.AddTriangle({-x, y, -z}, {-x, y, z}, {x, y, z}, {});
        hull.AddTriangle({-x, y, -z}, {x, y, z}, {x, y, -z}, {});
    }
    return hull;
}

void BuildBoat(SceneObject& object, BoatType type)
{
    constexpr float boardingReach = 3.5f, boardingHeight = 8, turnRate = 7;
    object.SetTag(tags::Boat);
    object.SetLayer(layers::Zone);
    auto& boat = object.Add<BoatController>();
    boat._boatType = type;
    auto& body = object.Add<Rigidbody>();
    body.mass = 1.5f; // the throw stays in view, and comes down a few strokes away
    body.freezeRotation = body.continuous = true;
    // Starts out unmoved by forces, so a new boat stays put until other code releases it.
    body.SetKinematic(true);

    SceneObject& model = object.AddChild("Model");
    model.SetLayer(layers::Boat);
    const Vec3 size = AttachModel(model, ModelOf(type)).mesh->LocalBounds().Size();
    // On the model alone, so that the picture trails a turn while the body and its colliders have
    // already made it.
    model.Add<LaggingTurn>(turnRate);
    model.Add<Outline>().SetEnabled(false);
    boat._centerPoint = model.FindChild("rider");
    boat.beam = size.x;
    boat._boatEffect = model.FindChild("wake");
    // The model must have a child named "wake", as the result is dereferenced.
    effects::AddTo(*boat._boatEffect, effects::BoatWake);

    SceneObject& hull = object.AddChild("Hull");
    hull.SetLayer(layers::Boat);
    hull.Add<MeshCollider>().SetMesh(CollisionMesh::Cook(HullShape(size)));

    auto& boarding = object.Add<BoxCollider>();
    // The reach counts on both sides: a boat 2 wide and 5 long gets a zone of 9 by 12. It is a
    // trigger, so it blocks nothing.
    boarding.size = {size.x + 2 * boardingReach, boardingHeight, size.z + 2 * boardingReach};
    boarding.SetTrigger(true);
}

} // namespace

void AddBoats(GameSceneParts& scene)
{
    Player& player = *scene.controller.player;
    for (const BoatType type : EnumValues<BoatType>) {
        player.boatBoxs.push_back(player.Object().AddChild(fmt::format("{}Deck", type)));
        const auto build = [type](SceneObject& object) { BuildBoat(object, type); };
        // The default type gets an empty template rather than none, so that pool.boats and the
        // player's boatBoxs stay in step, both in the enum's order.
        scene.pool.boats.push_back(type == BoatType::Default ? Template()
                                                             : Template(std::string(EnumName(type)), build));
    }

    const GameplayPanel& hud = *scene.ui.gameplayPanel;
    // Takes the second item slot in the HUD, so the order of the slots there matters. With fewer
    // than two, at() throws.
    SceneObject& boatSlot = hud.Object().FindAllInChildren<ItemSelectInGame>().at(1)->Object();
    BuildVoyageAdviceLayout(scene.AddManager<VoyageAdvice>(), boatSlot, *hud.ThrowBoat);
}

} // namespace Reelmoor
