#pragma once

#include "data/types/ItemTypes.h"

#include <vector>

namespace Reelmoor {
struct ShopUnitData;
}

// Questions about the accessory catalogue and what the player has of it.
namespace Reelmoor::catalogue {

using Rows = std::vector<const ShopUnitData*>;

// What a tab lists, in order: the character's own, the pieces of owned sets, what is owned, then by rarity.
Rows Listed(AccessoryType type);
// In catalogue order.
Rows PiecesOf(int premiumId, AccessoryType type);

// 0, the character's own, when nothing is worn.
int WornId(AccessoryType type);
// The premium set that dresses the slots left at 0: the worn one, unless the player has taken one of its pieces off.
int WornBody();

} // namespace Reelmoor::catalogue
