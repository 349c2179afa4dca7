#include "gameplay/GameController.h"

#include "core/utils/TransformExtensions.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "gameplay/Pool.h"
#include "gameplay/pets/PetController.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

void GameController::LoadPetSpawnPoints()
{
    constexpr std::pair<MapType, std::string_view> holders[] = {{MapType::HomePort, "PetSpawnPoints_Island"},
                                                                {MapType::SnowPeak, "PetSpawnPoints_Snow"},
                                                                {MapType::VolcanoIsland, "PetSpawnPoints_Volcano"},
                                                                {MapType::CoconutIsle, "PetSpawnPoints_Coconut"}};
    petSpawnPointsDict.clear();
    for (const auto& [island, name] : holders) {
        auto& points = petSpawnPointsDict[int(island)];
        if (SceneObject* holder = TransformExtensions::FindDeep(Object(), name))
            for (SceneObject* object : holder->Subtree())
                if (object != holder && object->Name().find("SpawnPoint") != std::string::npos)
                    points.emplace_back(object);
    }
}

void GameController::SpawnAndEquipPetFromGacha(PetType type)
{
    constexpr float radius = 2;
    // Winning a pet that is already out must not bring a twin, whom the bag could not send away.
    if (player && std::ranges::count(FollowingPets(), type) == 0)
        player->AddPet(ThePool().InstantiatePet(type, player->RandomPointNearby(radius)));
}

std::vector<PetType> GameController::FollowingPets() const
{
    std::vector<PetType> types;
    if (player)
        for (const PetController* pet : player->activePets)
            if (pet)
                types.push_back(pet->petType);
    return types;
}

void GameController::ClearOldActivePetsKey()
{
    constexpr std::string_view key = "ActivePets";
    if (Prefs::HasKey(key)) {
        Prefs::DeleteKey(key);
        Log::Info("ĐÃ XÓA key ActivePets cũ!");
    }
}

} // namespace Reelmoor
