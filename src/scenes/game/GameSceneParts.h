#pragma once

#include "art/world/WorldPlaces.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"

namespace Reelmoor {

class Pool;

// The game scene while it is being built. Everything in it is still asleep.
struct GameSceneParts {
    GameController& controller;
    UIManager& ui;
    Pool& pool;
    WorldPlaces world;

    // A panel on the canvas, named after its class:  ui.tradePanel = scene.AddPanel(BuildTradeLayout);
    template <class Panel>
    Panel& AddPanel(void (*buildLayout)(Panel&))
    {
        auto& panel = ui.Object().AddChild(TypeName(typeid(Panel))).Add<Panel>();
        buildLayout(panel);
        return panel;
    }

    // A manager under the controller, named after its class.
    template <class Manager>
    Manager& AddManager()
    {
        return controller.Object().AddChild(TypeName(typeid(Manager))).Add<Manager>();
    }
};

// Each feature adds its objects, panels and templates, from a file of its own in this folder.
void AddPlayer(GameSceneParts& scene);
void AddCameras(GameSceneParts& scene);
void AddHud(GameSceneParts& scene);
void AddFishing(GameSceneParts& scene);
void AddLeaderboard(GameSceneParts& scene);
void AddCollection(GameSceneParts& scene);
void AddIslands(GameSceneParts& scene);
void AddBots(GameSceneParts& scene);
void AddPets(GameSceneParts& scene);
void AddHouse(GameSceneParts& scene);
void AddBoats(GameSceneParts& scene);
void AddQuests(GameSceneParts& scene);
void AddPrizes(GameSceneParts& scene);
void AddChests(GameSceneParts& scene);
void AddStations(GameSceneParts& scene);
void AddAdBreak(GameSceneParts& scene);
void AddShops(GameSceneParts& scene);
void AddWardrobe(GameSceneParts& scene);

} // namespace Reelmoor
