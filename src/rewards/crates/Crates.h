#pragma once

#include "data/tables/RewardTables.h"
#include "engine/render/Sprite.h"

namespace Reelmoor {

// The crate's prizes that the player lacks, in table order.
std::vector<RawCrateItem> MissingPrizes(CrateType crate);
Sprite IconOf(CrateType crate);

} // namespace Reelmoor
