/*
 * Builds the people, stations, destinations and doors that a player can walk up to. Each begins as
 * a Place, an object with a zone around it; those with a model also get an overhead point and a
 * camera aimed at them. AddInhabitants does this for any island, under the inhabitants object that
 * must already exist. AddHomePortPlaces adds what only HomePort has and needs that island to have
 * been built before.
 */
#include "art/world/objects/PlaceBuilder.h"

#include "art/characters/Person.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelLibrary.h"
#include "art/mesh/ModelObject.h"
#include "art/world/objects/WorldObjects.h"
#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Reelmoor::world {
namespace {

constexpr Vec3 counterZone{5, 4, 4.5f}, talkZone{6, 4, 6}, destinationZone{7, 5, 7}, stationZone{4.4f, 4, 4.4f};
constexpr float personRadius = 0.4f, pedestalRadius = 0.7f;
constexpr float nameHeight = 2.7f, stationLabelHeight = 4.4f;

Place AddPlace(SceneObject& parent, const Site& site, Vec3 zoneSize)
{
    // The zone's bottom is 1 below the site: one 4 high is centred at 1 and spans -1 to 3.
    Place place;
    place.object = AddAt(parent, site.name, site.pose);
    // It reaches below the ground for the sake of slopes.
    place.zone = AddZone(*place.object, Bounds::Around(axis::Up * (zoneSize.y / 2 - 1), zoneSize));
    return place;
}

// The camera stands back and to one side, which leaves the middle of the screen to the panel.
void AddModel(Place& place, const Pose& pose, float overheadHeight)
{
    // Both points are relative to the model's pose, so the view is the same whichever way the
    // model faces.
    constexpr Vec3 camera{-1.6f, 2.2f, 5.6f}, target{-1.9f, 1.5f, 0};
    place.model = AddAt(*place.object, "Model", pose);
    place.overhead = AddAt(*place.object, "Overhead", {pose * (axis::Up * overheadHeight)});
    place.lookAt = AddAt(*place.object, "LookAt", {pose * target});
    place.cameraPoint = AddAt(*place.object, "CameraPoint", {pose * camera});
    // Aiming uses the target's position in the world, so LookAt has to be in place first.
    place.cameraPoint->LookAt(place.lookAt->Position());
}

// The boundary's layer stops the player without pushing the camera in or catching bait.
void MakeSolid(SceneObject& model, float radius)
{
    SceneObject& body = model.AddChild("Body");
    body.SetLayer(layers::Boundary);
    auto& capsule = body.Add<CapsuleCollider>();
    capsule.radius = radius;
    // Half its height up, the capsule stands with its foot at the model's origin. Without friction
    // the player slides along it instead of sticking.
    capsule.center = axis::Up * capsule.height / 2.f;
    capsule.friction = 0;
}

void AddPerson(Place& place, const Look& look, const Pose& pose)
{
    AddModel(place, pose, nameHeight);
    Person::AddTo(*place.model, look);
    // This finds the renderers that Person::AddTo has just made, so it can't come earlier.
    for (Renderer* renderer : place.model->FindAllInChildren<Renderer>())
        renderer->drawDistance = closeSight;
}

Place AddTrader(SceneObject& parent, const Site& site, TraderRole role)
{
    constexpr Pose onDuckboard{{0, 0.2f, 0}};
    constexpr Pose aboutFace{{0, 0, 0}, 180};
    Site customer = site;
    // The place is turned to face as a customer does, towards the counter. The model is turned by
    // another 180, which undoes the first turn, so the trader still faces the way the site does,
    // standing behind the counter and 0.2 up.
    customer.pose = site.pose * aboutFace;
    Place place = AddPlace(parent, customer, counterZone);
    AddPerson(place, Look::Of(role), aboutFace * behindCounter * onDuckboard);
    return place;
}

StationPlace AddStation(SceneObject& parent, const StationSite& site)
{
    StationPlace station{AddPlace(parent, site, stationZone), site.item, {}};
    AddModel(station, {}, stationLabelHeight);
    ShowMesh(*station.model, WholeMesh(props::Pedestal), Sight::close);
    MakeSolid(*station.model, pedestalRadius);
    // The display hangs on the station and not on its model. The anchor's position still fits,
    // because the model was added with an identity pose. The pedestal's model must have an anchor
    // named "display".
    station.display =
        AddAt(*station.object, "Display", {ModelLibrary::Get(props::Pedestal).FindAnchor("display")->position});
    return station;
}

} // namespace

void AddInhabitants(IslandPlaces& places, const BakedWorld& world)
{
    const IslandLayout& layout = world.Island(places.island).layout;
    SceneObject& parent = *places.inhabitants;
    places.fishBuyer = AddTrader(parent, layout.PlaceNamed("FishBuyer"), TraderRole::FishBuyer);
    places.rodTrader = AddTrader(parent, layout.PlaceNamed("RodTrader"), TraderRole::RodTrader);
    for (const Site& site : layout.questGivers) {
        // A quest giver's site must bear the name of a QuestNpc, since value() throws when the
        // name can't be parsed.
        QuestGiverPlace giver{AddPlace(parent, site, talkZone), ParseEnum<QuestNpc>(site.name).value()};
        AddPerson(giver, Look::Of(giver.npc), {});
        MakeSolid(*giver.model, personRadius);
        // The giver is copied into the list, so its model and points must be filled in before.
        places.questGivers.push_back(giver);
    }
    for (const Site& site : layout.destinations)
        places.destinations.push_back(AddPlace(parent, site, destinationZone));
    // The gift is left to AddHomePortPlaces, which keeps it apart from the ordinary stations.
    for (const StationSite& site : layout.stations)
        if (!site.isGift)
            places.stations.push_back(AddStation(parent, site));
    for (const Prop& prop : layout.props)
        if (prop.kind != world.house.shell.kind)
            for (const DoorPlan& door : prop.kind->doors)
                places.doors.push_back(AddDoor(parent, prop, door));
}

void AddHomePortPlaces(WorldPlaces& places, const BakedWorld& world)
{
    const IslandLayout& layout = world.Island(MapType::HomePort).layout;
    SceneObject& parent = *places.Island(MapType::HomePort).inhabitants;
    places.boatDealer = AddTrader(parent, layout.PlaceNamed("BoatDealer"), TraderRole::BoatDealer);
    places.crateSeller = AddTrader(parent, layout.PlaceNamed("CrateSeller"), TraderRole::CrateSeller);
    places.luckyWheel = AddTrader(parent, layout.PlaceNamed("LuckyWheel"), TraderRole::WheelHost);

    const auto gift = std::ranges::find_if(layout.stations, &StationSite::isGift);
    // The search result is dereferenced right after this, so Fail must not return.
    if (gift == layout.stations.end())
        layout.file["stations"].Fail("should hold the gift rod");
    places.giftRod = AddStation(parent, *gift);
    // The gift rod starts hidden, whatever the state of the other inhabitants.
    places.giftRod.object->SetActive(false);

    // These points go on the island itself, because the inhabitants' parent may be switched off.
    SceneObject& island = *parent.Parent();
    places.spawnPoint = AddAt(island, "SpawnPoint", layout.PlaceNamed("SpawnPoint").pose);
    places.firstChestPoint = AddAt(island, "FirstChestPoint", layout.PlaceNamed("FirstChestPoint").pose);
}

} // namespace Reelmoor::world
