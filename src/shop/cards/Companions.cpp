#include "shop/cards/Companions.h"

#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/base/Random.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/player/Player.h"

#include <algorithm>

namespace Reelmoor::companions {
namespace {

Vec3 BesideThePlayer()
{
    constexpr float reach = 1.5f;
    const Vec2 offset = Random::Source().InsideUnitCircle() * reach;
    return ThePlayer().Object().Position() + Vec3(offset.x, 0, offset.y);
}

} // namespace

bool IsOut(PetType type)
{
    return std::ranges::count(Profile().GetActivePetTypes(), type) > 0;
}

void Call(PetType type)
{
    if (PetController* pet = ThePool().InstantiatePet(type, BesideThePlayer()))
        ThePlayer().AddPet(pet);
}

void SendAway(PetType) {}

} // namespace Reelmoor::companions
