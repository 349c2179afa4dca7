/*
 * Finds where pets may appear on each island and brings out a pet that was won. The list of pets
 * that are out is read from the player's activePets, so there is no second copy to keep in step.
 */
#include "gameplay/GameController.h"

#include "core/utils/TransformExtensions.h"
#include "data/IslandNames.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "gameplay/Pool.h"
#include "gameplay/pets/PetController.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {

void GameController::LoadPetSpawnPoints()
{
    using namespace TransformExtensions;
    for (const IslandNames& names : islandNames) {
        auto& points = petSpawnPointsDict[int(names.island)] = Descendants(FindDeep(Object(), names.petPoints));
        // The entry is assigned afresh and then filtered in place, so loading again replaces the
        // points instead of doubling them.
        std::erase_if(points,
                      [](const SceneObject* point) { return point->Name().find("SpawnPoint") == std::string::npos; });
    }
}

void GameController::SpawnAndEquipPetFromGacha(PetType type)
{
    constexpr float radius = 2;
    // Winning a pet that is already out must not bring a twin, whom the bag could not send away.
    if (player && std::ranges::count(FollowingPets(), type) == 0)
        player->AddPet(ThePool().InstantiatePet(type, player->RandomPointNearby(radius)));
}

// Keeps the order of activePets, oldest first, and skips empty references; without a player the
// list is empty.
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
