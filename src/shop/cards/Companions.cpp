/*
 * Finds a pet among the player's active ones by its type, then moves, adds or removes it. The
 * player's list is the only state, so there is nothing here to keep in step with it.
 */
#include "shop/cards/Companions.h"

#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/pets/PetController.h"
#include "gameplay/player/Player.h"

namespace Reelmoor::companions {
namespace {

PetController* FindOut(PetType type)
{
    for (PetController* pet : ThePlayer().GetActivePets())
        if (pet && pet->petType == type)
            return pet;
    return nullptr;
}

} // namespace

bool IsOut(PetType type)
{
    return FindOut(type) != nullptr;
}

void Call(PetType type)
{
    constexpr float reach = 1.5f;
    const Vec3 place = ThePlayer().RandomPointNearby(reach);
    // A pet of this type that is already out is moved and refreshed, so calling it twice adds no
    // second one.
    if (PetController* pet = FindOut(type)) {
        pet->Object().SetPosition(place);
        pet->SetInfo();
    } else {
        ThePlayer().AddPet(ThePool().InstantiatePet(type, place));
    }
}

void SendAway(PetType type)
{
    ThePlayer().RemovePet(FindOut(type));
}

} // namespace Reelmoor::companions
