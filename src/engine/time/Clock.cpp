/*
 * Moves game and real time forward frame by frame, and takes calendar time from the system clock
 * or a simulated start. BeginFrame adds to the unstepped game time, which TakeFixedStep then
 * drains; with 0.05 seconds it succeeds twice and leaves StepFraction at about a half.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <ctime>

namespace Reelmoor {

using namespace std::chrono;

void Clock::BeginFrame(double realSeconds)
{
    // After a stall the game slows down instead of leaping ahead.
    constexpr double longestGameFrame = 0.1;
    ++frame;
    realDelta = float(realSeconds);
    realTime += realSeconds;
    const double gameSeconds = suspended ? 0 : std::min(realSeconds, longestGameFrame) * timeScale;
    delta = float(gameSeconds);
    gameTime += gameSeconds;
    unstepped += gameSeconds;
}

bool Clock::TakeFixedStep()
{
    if (unstepped < FixedStep)
        return false;
    unstepped -= FixedStep;
    return true;
}

float Clock::StepFraction() const
{
    return std::min(1.f, float(unstepped / FixedStep));
}

UtcTime Clock::UtcNow() const
{
    if (simulatedStart)
        return *simulatedStart + round<microseconds>(duration<double>(realTime)) + calendarShift;
    return floor<microseconds>(system_clock::now()) + calendarShift;
}

LocalTime Clock::LocalNow() const
{
    const UtcTime now = UtcNow();
    std::tm fields{};
    // For a simulated start the fields stay zero, and so does the offset. Otherwise the zone is
    // asked about the shifted time, so daylight saving follows the shifted date.
    if (!simulatedStart) {
        const std::time_t whole = floor<seconds>(now).time_since_epoch().count();
        localtime_r(&whole, &fields);
    }
    return LocalTime(now.time_since_epoch() + seconds(fields.tm_gmtoff));
}

} // namespace Reelmoor
