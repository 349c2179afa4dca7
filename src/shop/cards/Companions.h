#pragma once

#include "data/types/ItemTypes.h"
#include "engine/math/Math.h"

namespace Reelmoor::companions {

// Calling the player's pets and sending them away, for the cards of the shop and of the bag.

bool IsOut(PetType type);
// It appears beside the player. With three out already, the one called first leaves.
void Call(PetType type);
void SendAway(PetType type);

} // namespace Reelmoor::companions
