#pragma once

#include "engine/time/Time.h"

namespace Reelmoor {

inline double SecondsSince(LocalTime stamp)
{
    return std::chrono::duration<double>(Time::LocalNow() - stamp).count();
}

// A stamp in the future counts as old, or setting the clock back would stop all ads until it caught up.
inline bool HasPassed(LocalTime stamp, float seconds)
{
    const double elapsed = SecondsSince(stamp);
    return elapsed < 0 || elapsed >= seconds;
}

} // namespace Reelmoor
