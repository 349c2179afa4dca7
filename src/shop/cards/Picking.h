#pragma once

#include "data/PlayerProfile.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/cards/Unlocks.h"

namespace Reelmoor {

// Remembers the card that was picked in a list. Only an item that the player does not have yet clicks.
template <class Type>
void Pick(Type& remembered, Type picked)
{
    remembered = picked;
    const unlocks::Item item = picked;
    const auto is = [&](unlocks::Item inUse) { return item == inUse; };
    if (!unlocks::IsOwned(item) && !is(Profile().rodType) && !is(Profile().boatType) && !is(Profile().characterType))
        PlayClick();
}

} // namespace Reelmoor
