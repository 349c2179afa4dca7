#pragma once

#include "data/tables/RewardTables.h"
#include "rewards/crates/PrizeCard.h"

namespace Reelmoor {

// A prize in the crate shop, with its odds.
class CrateItem final : public PrizeCard {
public:
    void SetInfo(const RawCrateItem& data, CrateType crateType);

    Ref<Label> percentTxt;
    RawCrateItem _data;
};

} // namespace Reelmoor
