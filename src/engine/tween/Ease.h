#pragma once

#include "engine/base/Enum.h"

namespace Reelmoor {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, OutElastic, OutBounce)

// Exactly 0 at or before 0 and exactly 1 at or after 1. The back and elastic eases overshoot between.
float Evaluate(Ease ease, float t);

} // namespace Reelmoor
