/*
 * Turns the island places into maps with working doors, then adds the guide arrow and the island
 * label panel. MapManager collects the maps together with the anchors of their labels. The player
 * must exist already, because the arrow keeps a reference to its object.
 */
#include "scenes/game/GameSceneParts.h"

#include "data/SceneContract.h"
#include "engine/render/effects/LineRenderer.h"
#include "gameplay/islands/Door.h"
#include "gameplay/islands/IslandLabelPanel.h"
#include "gameplay/islands/Map.h"
#include "gameplay/islands/MapManager.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

// Serves the islands and the house alike. A place that does not sink gets the left state, so down
// and left are the two states given here.
void AddDoors(const std::vector<DoorPlace>& places)
{
    for (const DoorPlace& place : places) {
        auto& door = place.object->Add<Door>();
        door.doorState = place.sinks ? Door::DoorState::down : Door::DoorState::left;
        door.hinge = place.hinge;
        door.boxCollider = place.leaf;
    }
}

void AddGuideLine(GameSceneParts& scene)
{
    auto& arrow = scene.AddManager<ScrollingArrow>();
    arrow.Object().SetLayer(layers::Guide);
    arrow.player = scene.controller.player->Object();
    arrow.arrowMaterial = {.glow = 1, .transparent = true, .texture = "textures/guide_arrow.svg", .scrollSpeed = 3};
    arrow.line = arrow.Object().Add<LineRenderer>();
    arrow.line->width = 0.9f;
    arrow.line->startGap = 1.1f; // clear of the player
    arrow.deltaDistance = 1;
    arrow.line->flat = true;
    // Starts inactive, so no line is drawn until other code turns the arrow on.
    arrow.Object().SetActive(false);
}

} // namespace

void AddIslands(GameSceneParts& scene)
{
    auto& maps = scene.AddManager<MapManager>();
    for (const IslandPlaces& island : scene.world.islands) {
        auto& map = island.volume->Add<Map>();
        map._mapType = island.island;
        map._mapObject = island.inhabitants;
        maps._maps.push_back(map);
        // Pushed in step with the map: the anchor at index 2 belongs to the map at index 2.
        maps._mapViews.push_back(island.labelAnchor);
        AddDoors(island.doors);
    }
    AddDoors(scene.world.house.doors);
    AddGuideLine(scene);
    scene.ui.islandLabelPanel = scene.AddPanel(BuildIslandLabelLayout);
}

} // namespace Reelmoor
