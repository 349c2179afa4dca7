#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/QuestTypes.h"
#include "data/types/WorldTypes.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

// What BuildWorld made, for the game scene to attach its rules to.
namespace Reelmoor {

class BoxCollider;
class SceneObject;

// Somewhere the player walks up to. The object stands on the ground in the middle of its zone, and
// faces the way its keeper does, or at a booth the way a customer would.
struct Place {
    Ref<SceneObject> object;
    Ref<BoxCollider> zone;        // a trigger on `object`
    Ref<SceneObject> model;       // the person, the wheel or the pedestal; none at a destination
    Ref<SceneObject> overhead;    // above the model, for a name or a mark
    Ref<SceneObject> cameraPoint; // already turned to `lookAt`
    Ref<SceneObject> lookAt;
};

struct QuestGiverPlace : Place {
    QuestNpc npc{};
};

using StationItem = std::variant<FishingRodType, BoatType, CharacterType>;

struct StationPlace : Place {
    StationItem item;
    Ref<SceneObject> display; // empty, above the pedestal: where the item is shown
};

// The hinge has no rotation of its own within its frame: the leaf runs along its z and one walks through along its x.
struct DoorPlace {
    Ref<SceneObject> object; // the frame, which stays put
    Ref<SceneObject> hinge;  // what swings or sinks, inside the frame
    Ref<BoxCollider> zone;   // a trigger on `object`, so that the door moving leaves it where it was
    Ref<BoxCollider> leaf;   // solid, and disabled to begin with
    bool sinks = false;      // a slab that goes down instead of swinging
};

struct IslandPlaces {
    MapType island{};
    Ref<SceneObject> root;        // "Parent": the scenery
    Ref<SceneObject> inhabitants; // the Map's own object: every place below is under it
    Ref<SceneObject> volume;      // tagged "Map"
    Ref<SceneObject> labelAnchor;
    Ref<SceneObject> pier; // "HomePortPier": at the pier's end, facing open water

    Ref<SceneObject> lookup;        // "Island": the parent of the next four
    Ref<SceneObject> fishingPoints; // a child for each spot, whose first child is the marker to face
    Ref<SceneObject> startPoints;   // a child for each point
    Ref<BoxCollider> sellBox;
    Ref<BoxCollider> buyFishingRodBox;

    Ref<SceneObject> links;
    Ref<SceneObject> petPoints;
    Ref<SceneObject> graph; // carries the NavGraph

    Place fishBuyer;
    Place rodTrader;
    std::vector<QuestGiverPlace> questGivers; // named after their QuestNpc
    std::vector<Place> destinations;          // named as the quest tables name them
    std::vector<StationPlace> stations;
    std::vector<DoorPlace> doors;
};

struct HousePiecePlace {
    HouseRoom room{};
    int id = 0;              // its place in the room's order, from 1
    Ref<SceneObject> object; // named as in the house table
    Place pad;               // "Pad_Sofa": an object and its zone, nothing drawn
};

struct HousePlaces {
    Ref<SceneObject> object; // never switched off
    Ref<SceneObject> entry;  // where the house button puts the player
    Ref<SceneObject> roof;   // inactive to begin with
    std::vector<HousePiecePlace> pieces;
    std::vector<DoorPlace> doors;
};

struct WorldPlaces {
    std::array<IslandPlaces, 4> islands; // in the order of their MapType values
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> firstChestPoint;
    Ref<SceneObject> homeArea; // "RewardedObject"
    HousePlaces house;

    // These four are on HomePort, under its inhabitants.
    Place boatDealer;
    Place crateSeller;
    Place luckyWheel;
    StationPlace giftRod; // inactive to begin with

    const IslandPlaces& Island(MapType island) const { return islands.at(std::size_t(island) - 1); }
};

} // namespace Reelmoor
