#pragma once

#include "core/events/GameEvent.h"
#include "platform/AdTypes.h"

namespace Reelmoor {

// Raised for every paid impression.
struct AdsRevPaidEvent : GameEvent {
    AdInfo info;
    AdsType adsType = AdsType::Banner;
    std::string adUnitId;
};

} // namespace Reelmoor
