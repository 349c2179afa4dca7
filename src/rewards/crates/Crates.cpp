/*
 * Works out a crate's missing prizes by erasing the owned ones from a local list of its table
 * rows, and picks its icon.
 */
#include "rewards/crates/Crates.h"

#include "data/GameData.h"
#include "rewards/prizes/Prizes.h"

namespace Reelmoor {

std::vector<RawCrateItem> MissingPrizes(CrateType crate)
{
    std::vector<RawCrateItem> rows = Tables().crateDataManager.GetData(crate);
    std::erase_if(rows, prizes::IsOwned);
    return rows;
}

Sprite IconOf(CrateType crate)
{
    return crate == CrateType::CosmicCrate ? "prop/CosmicCrate" : "prop/LuxuryCrate";
}

} // namespace Reelmoor
