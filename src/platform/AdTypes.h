#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Reelmoor {

BOOST_DEFINE_FIXED_ENUM_CLASS(AdsType, std::uint8_t, Banner, Interstitial, Rewarded, AppOpen, MREC)

BOOST_DEFINE_ENUM_CLASS(AdAnchor, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
                        BottomCenter, BottomRight)

// Where a banner or rectangle sits: at an anchor, or with its top-left corner at a point given in
// density-independent units from the screen's top-left.
using AdPosition = std::variant<AdAnchor, Vec2>;

// A medium rectangle, in density-independent units.
inline const Vec2 MRECSize{300, 250};

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RevenuePaid, RewardReceived };

// The service's record of an ad.
struct AdInfo {
    double revenue = 0; // US dollars
    std::string networkName, adUnitId, adFormat, creativeId;
};

} // namespace Reelmoor
