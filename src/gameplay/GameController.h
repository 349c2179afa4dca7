#pragma once

#include "core/singleton/Singleton.h"
#include "data/SceneLink.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace Reelmoor {

class BoatController;
class BoatRewardManager;
class BotController;
class BotStartPoint;
class BoxCollider;
class BoxShopBot;
class CameraFishLegend;
class ChainQuestManager;
class FishingPointManager;
class Map;
class MapManager;
class NavGraph;
class OutfitRewardManager;
class Player;
class PlayerPreviewManager;
class PointMapManager;
class RodRewardController;
class RodRewardManager;
class RoomController;
class ScrollingArrow;
class SideQuestManager;
class TouchField;
class TutorialManager;

// The root of the game scene. It starts the game and switches islands, and everything reaches the player and
// the scene's managers through it. An island's id is the number of its MapType.
class GameController : public SerializedSingleton<GameController>, public SceneLink {
public:
    static constexpr SingletonAttribute Attribute{"GameController"};
    static constexpr float GIFT_ROD_DELAY = 300;

    void Init() override {}
    void SetInfo();
    void PayWhatTheSaveOwes();
    void SpawnPlayer();

    // These put it on the player and save it.
    void EquipRod(FishingRodType rodType);
    void EquipSkin(CharacterType characterType);
    // True for the boy's outfits.
    static bool GetCharacterGender(CharacterType type);
    // For developers: one of every fish into the bag.
    void AddFishInventory();

    void StartGiftRodTimer();
    void ActivateGiftRod();
    // Removes the boat that was summoned last.
    void DestroyBoat();
    // Switches the follow camera off, or back on behind the player.
    void SetCam(bool isEnable);

    // islands/IslandSwitch.cpp
    void GetInfos();
    void HandleMapTrigger(const Reelmoor::Map& map);
    void HandleSpecialIsland();
    void SetActiveMapObject(int mapId);
    void ActivateMapObject(int mapId);
    void SetActiveAStar(int mapId);

    // bots/BotSpawning.cpp
    void SpawnBot();
    void ClearAllBots();
    std::string GetRandomBotName() const;
    Vec3 GetRandomPositionInBox() const;
    Vec3 GetRandomPositionInFishingRodBox() const;

    // pets/PetSpawning.cpp
    void LoadPetSpawnPoints();
    void SpawnAndEquipPetFromGacha(PetType type);
    void ClearOldActivePetsKey();

    // What the profile asks of the scene.
    MapType CurrentIsland() const override { return MapType(Map); }
    std::vector<PetType> FollowingPets() const override;
    void RefreshCups() override;
    void ShowSale(int fishCount, int gold) override;
    void PlayCupFlyIn() override;
    void PlayGoldFlyIn() override;

    int Map = int(MapType::HomePort); // the last island whose volume the player entered

    Ref<Player> player;
    Ref<SceneObject> _pointSpawn;
    Ref<BoatController> boatPlayerSpawn;
    Ref<TouchField> touchField;
    Ref<CameraFishLegend> cameraFishLegend;
    Ref<ScrollingArrow> scrollingArrow; // the guide line, which quests, tutorial and gift rod share
    Ref<SceneObject> arrow;             // its object

    Ref<PlayerPreviewManager> playerShopManager;
    Ref<RoomController> roomController;
    Ref<TutorialManager> tutorialManager;
    Ref<MapManager> mapManager;
    Ref<ChainQuestManager> chainQuestManager;
    Ref<SideQuestManager> sideQuestManager;
    Ref<OutfitRewardManager> outfitRewardManager;
    Ref<RodRewardManager> rodRewardManager;
    Ref<BoatRewardManager> boatRewardManager;
    Ref<RodRewardController> giftRodController;

    // The live bots by their object's id, and where on the current island they go.
    std::unordered_map<int, Ref<BotController>> botDicts;
    Ref<FishingPointManager> fishingPointManager;
    Ref<BotStartPoint> _botStartPoint;
    Ref<BoxCollider> boxArea, fishingRodBoxArea;

    // By island, gathered by GetInfos.
    std::map<int, Ref<NavGraph>> _mapsDicts;
    std::map<int, Ref<PointMapManager>> _pointMapManagerDicts;
    std::map<int, Ref<BoxShopBot>> _boxShopBotDicts;
    std::map<int, std::vector<Ref<SceneObject>>> _dropAndJumpLinkDicts, petSpawnPointsDict;
    std::map<int, Ref<SceneObject>> _mapObjectsDicts;
    Ref<SceneObject> specialIslandObject;

private:
    void OnValidate() override;
    void Start() override;
    Routine IeGiftRodTimer();
    Routine IeUpdateArrow();
    Routine IeSpawnBot();

    RoutineHandle crtSpawnBot, giftRodRoutine;
};

// These throw outside the game scene.
inline GameController& Controller()
{
    return *GameController::Instance();
}

inline Player& ThePlayer()
{
    return *Controller().player;
}

} // namespace Reelmoor
