#pragma once

#include "data/tables/RewardTables.h"
#include "rewards/crates/PrizeCard.h"

namespace Reelmoor {

// A cell of the strip, or the winner shown after it.
class CrateItemGacha final : public PrizeCard {
public:
    // The real prize never wears the owned mark, although it is granted while on show.
    void SetInfo(const RawCrateItem& data, bool isReal) { Draw(data, !isReal); }

    Ref<RectTransform> rectTransform;
};

} // namespace Reelmoor
