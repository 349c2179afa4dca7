/*
 * Works out a decoration's pose from the clock at each draw, so nothing accumulates between
 * frames.
 */
#include "art/theme/Motion.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Reelmoor::theme {

void Motion::Affect(DrawState& state) const
{
    const double now = Time::RealNow();
    // Wrapped as a double before the cast, so large clock values stay smooth. A negative period
    // swings backwards; zero would divide by zero.
    const float angle = 2 * Pi * float(std::fmod(now / period + phase, 1));
    const float turn = float(std::fmod(now * spinDegreesPerSecond, 360));
    state.Pose(Rectangle().LocalRect().Center(), sway * std::sin(angle), 1 + pulse * std::sin(angle),
               turn + rockDegrees * std::cos(angle));
}

} // namespace Reelmoor::theme
