/*
 * Switches the world between islands. GetInfos looks up each island's objects by name and files
 * them under the island's id; HandleMapTrigger then uses those tables to turn on one island's root
 * and navigation graph and turn off the others. HandleSpecialIsland shows the special object in
 * place of the island roots, and the next SetActiveMapObject undoes that. Graph changes here go
 * through SetActiveAStar, which finishes its work a moment after it returns.
 */
#include "gameplay/GameController.h"

#include "core/utils/TransformExtensions.h"
#include "data/IslandNames.h"
#include "engine/device/Device.h"
#include "engine/navigation/NavGraph.h"
#include "engine/tween/Tweens.h"
#include "gameplay/bots/BotPlaces.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/islands/Map.h"
#include "gameplay/islands/MapManager.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

using namespace TransformExtensions;

// Null comes back both for a missing object and for one without a graph; the log tells the two
// apart.
NavGraph* FindGraph(int id, std::string_view name)
{
    const SceneObject* object = Scene::Current().FindObject(name);
    NavGraph* graph = object ? object->Find<NavGraph>() : nullptr;
    if (graph)
        Log::Info("[A*] Đã thêm đồ thị cho đảo {}: {}", id, name);
    else if (object)
        Log::Warning("[A*] {} không có đồ thị (đảo {})", name, id);
    else
        Log::Error("[A*] Không tìm thấy {} (đảo {})", name, id);
    return graph;
}

} // namespace

void GameController::GetInfos()
{
    mapManager = Object().FindInChildren<MapManager>();
    if (SceneObject* homeArea = FindDeep(Object(), "RewardedObject"))
        specialIslandObject = homeArea;
    // These two tables get an entry only when something is found, so without clearing, an earlier
    // lookup's entry could outlive its object.
    _mapObjectsDicts.clear();
    _mapsDicts.clear();
    for (const IslandNames& names : islandNames) {
        const int id = int(names.island);
        _boxShopBotDicts[id] = FindNamed<BoxShopBot>(Object(), names.lookup);
        _pointMapManagerDicts[id] = FindNamed<PointMapManager>(Object(), names.lookup);
        if (SceneObject* root = FindDeep(Object(), names.root))
            _mapObjectsDicts[id] = root;
        _dropAndJumpLinkDicts[id] = Descendants(FindDeep(Object(), names.links));
        if (NavGraph* graph = FindGraph(id, names.graph))
            _mapsDicts[id] = graph;
        else
            Log::Error("[A*] Thiếu đồ thị cho đảo {}", id);
    }
    LoadPetSpawnPoints();
}

void GameController::HandleMapTrigger(const Reelmoor::Map& map)
{
    // Inside this class plain Map is the current island's id, which is why the parameter's type is
    // written with its namespace.
    const int id = int(map._mapType);
    if (id != Map)
        player->playerFishing->LeaveSpot();
    ClearAllBots();
    SetActiveAStar(id);
    SetActiveMapObject(id);
    player->ReloadPetsWithSpawnPoints(id);
    Map = id;
    // The last island's bots have just let go of their meshes.
    device::ReturnFreedMemoryAside();
}

void GameController::HandleSpecialIsland()
{
    if (specialIslandObject)
        specialIslandObject->SetActive(true);
    for (const auto& [id, root] : _mapObjectsDicts)
        root->SetActive(false);
    // The house stands on the home port's graph, which pets need even when the player has come from elsewhere.
    if (CurrentIsland() != MapType::HomePort)
        SetActiveAStar(int(MapType::HomePort));
}

void GameController::SetActiveMapObject(int mapId)
{
    for (const auto& [id, root] : _mapObjectsDicts)
        root->SetActive(id == mapId);
    if (specialIslandObject)
        specialIslandObject->SetActive(false);
    ActivateMapObject(mapId);
}

void GameController::ActivateMapObject(int mapId)
{
    for (const Reelmoor::Map* map : mapManager->_maps)
        if (map && map->_mapObject)
            map->_mapObject->SetActive(int(map->_mapType) == mapId);
}

void GameController::SetActiveAStar(int mapId)
{
    constexpr float scanDelay = 0.01f;
    constexpr std::string_view pendingScan = "ScanGraph";
    for (const auto& [id, graph] : _mapsDicts)
        graph->Object().SetActive(false);
    // Of two switches within the delay, the later one's scan is the one that runs.
    tween::KillById(pendingScan);
    // By the time this runs, HandleMapTrigger has also switched the island's objects. An id
    // without a graph leaves all the listed graphs off.
    tween::Delay(this, scanDelay, [this, mapId] {
        if (const auto entry = _mapsDicts.find(mapId); entry != _mapsDicts.end()) {
            entry->second->Object().SetActive(true);
            entry->second->Scan();
        }
    }).SetId(std::string(pendingScan));
}

} // namespace Reelmoor
