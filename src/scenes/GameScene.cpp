/*
 * Builds the played scene from an empty one: the shared managers first, then a GameSceneParts that
 * carries the controller, canvas, pool and world through the steps that add the rest.
 */
#include "scenes/GameScene.h"

#include "art/world/World.h"
#include "core/pools/ClonePoolManager.h"
#include "data/CollisionRules.h"
#include "data/GameManager.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Pool.h"
#include "scenes/game/GameSceneParts.h"

namespace Reelmoor {
namespace {

UIManager& AddCanvas()
{
    SceneObject& object = SceneObject::Create("UIManager");
    object.Add<Canvas>();
    auto& ui = object.Add<UIManager>();
    ui.background = object.AddChild("Background").Add<UIBackground>();
    return ui;
}

} // namespace

void BuildGameScene()
{
    ApplyCollisionRules();
    SceneObject::Create("Pools").Add<ClonePoolManager>();
    // Has to be in place before ThePool() is called below.
    GameManager::Instance()->pool = std::make_shared<Pool>();
    auto& controller = SceneObject::Create("GameController").Add<GameController>();
    GameSceneParts scene{controller, AddCanvas(), ThePool(), BuildWorld(controller.Object())};

    // The order matters: AddBoats, for one, dereferences controller.player and ui.gameplayPanel,
    // which must be set by then.
    AddPlayer(scene);
    AddCameras(scene);
    AddHud(scene);
    AddLeaderboard(scene);
    AddCollection(scene);
    AddIslands(scene);
    AddQuests(scene);
    AddBots(scene);
    AddPets(scene);
    AddHouse(scene);
    AddBoats(scene);
    AddPrizes(scene);
    AddChests(scene);
    AddStations(scene);
    AddAdBreak(scene);
    AddShops(scene);
    AddWardrobe(scene);
    AddFishing(scene);
}

} // namespace Reelmoor
