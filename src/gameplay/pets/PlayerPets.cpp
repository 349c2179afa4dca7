/*
 * Keeps the player's pets: adds and removes them, gives each its place in the formation every
 * frame, and brings them back from the profile. activePets is the shared state, and its order
 * decides both the places and which pet leaves first. A change made through AddPet or RemovePet is
 * saved and announced, while spawning from the profile only reads what was saved.
 */
#include "gameplay/player/Player.h"

#include "core/events/EventManager.h"
#include "core/utils/IListExtensions.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/base/Log.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/pets/PetController.h"

namespace Reelmoor {
namespace {

constexpr std::size_t MostPets = 3;

void ReturnToPool(PetController& pet)
{
    ThePool().DestroyPet(pet.petType, &pet.Object());
}

// Call this after activePets has changed, since FollowingPets reads that list. The profile is
// written before the event goes out, so listeners that look there find the new pets.
void SaveAndAnnouncePets()
{
    Profile().SetActivePetTypes(Controller().FollowingPets());
    Raise(ActivePetsChangedEvent{});
}

// Spreads the formation out to the flanks: a pet right behind the player would hide them from the camera.
Vec3 Flanking(Vec3 offset, int totalPets)
{
    constexpr float spread = 1.6f, lonePet = 1.3f, outerPet = 2.5f;
    // Two pets at -0.8 and 0.8 move out to -1.28 and 1.28. A place straight behind has x = 0,
    // which no factor can spread, so a lone pet gets 1.3 and the third of three gets 2.5.
    offset.x = offset.x != 0 ? offset.x * spread : totalPets == 1 ? lonePet : outerPet;
    return offset;
}

// `placeOf` is given the number of pets that are out already.
void SpawnSavedPets(std::vector<Ref<PetController>>& pets, const std::function<Vec3(std::size_t)>& placeOf)
{
    // A saved type that is not unlocked, or for which the pool gives nothing, is passed over
    // without using up one of the three places.
    for (const PetType type : Profile().GetActivePetTypes())
        if (Profile().GetPetUnlock(type) && pets.size() < MostPets)
            if (PetController* pet = ThePool().InstantiatePet(type, placeOf(pets.size())))
                pets.emplace_back(pet);
}

} // namespace

void Player::AddPet(PetController* pet)
{
    if (!pet)
        return;
    // With three pets out, the oldest goes back to the pool and the others move up a place in the
    // formation.
    if (activePets.size() >= MostPets) {
        ReturnToPool(*activePets.front());
        activePets.erase(activePets.begin());
    }
    activePets.emplace_back(pet);
    pet->SetInfo();
    SaveAndAnnouncePets();
}

void Player::RemovePet(PetController* pet)
{
    if (!pet)
        return;
    ReturnToPool(*pet);
    std::erase(activePets, pet);
    SaveAndAnnouncePets();
}

void Player::UpdatePets()
{
    const bool isWalking = isMove && !isCannotMove && !GetInBoat() && !isSwiming;
    const int count = int(activePets.size());
    for (int i = 0; i < count; ++i)
        if (PetController* pet = activePets[std::size_t(i)])
            pet->SetFollowTarget(figure->TransformPoint(Flanking(CalculateFormationOffset(i, count), count)),
                                 isWalking);
}

Vec3 Player::CalculateFormationOffset(int index, int totalPets)
{
    const float side = index == 0 ? -0.8f : 0.8f;
    switch (totalPets) {
    case 1: return {0, 0, -1.2f};
    case 2: return {side, 0, -1};
    case 3: return index < 2 ? Vec3(side, 0, -0.8f) : Vec3(0, 0, -1.5f);
    default:
        const float angle = 2 * Pi * float(index) / float(totalPets);
        return {0.8f * std::sin(angle), 0, -std::cos(angle)};
    }
}

Vec3 Player::RandomPointNearby(float radius) const
{
    const Vec2 offset = Random::Source().InsideUnitCircle() * radius;
    return Object().Position() + Vec3(offset.x, 0, offset.y);
}

void Player::SpawnActivePetsFromProfile()
{
    constexpr float radius = 1.5f;
    SpawnSavedPets(activePets, [this](std::size_t) { return RandomPointNearby(radius); });
}

void Player::ReloadPetsWithSpawnPoints(int island)
{
    // The list is emptied before anything new is spawned, so the old pets do not count towards the
    // limit or the choice of points.
    for (PetController* pet : std::exchange(activePets, {}))
        if (pet)
            ReturnToPool(*pet);
    if (Profile().GetActivePetTypes().empty()) {
        Log::Info("[Pet] Không có pet nào đang active trên đảo {}", island);
        return;
    }
    // This is a copy, so the shuffle leaves the controller's own list in order.
    std::vector<Ref<SceneObject>> points = Controller().petSpawnPointsDict[island];
    IListExtensions::Shuffle(points);
    SpawnSavedPets(activePets, [&](std::size_t spawned) {
        // With two points and three pets, the third starts where the player stands.
        return spawned < points.size() ? points[spawned]->Position() : Object().Position();
    });
    Log::Info("[Pet] Đã spawn lại {} pet active tại đảo {}", activePets.size(), island);
}

} // namespace Reelmoor
