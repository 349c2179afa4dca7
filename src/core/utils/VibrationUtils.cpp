/*
 * Drives the motor for single pulses and for patterns played by a routine. Each start cancels what
 * came before, so one pattern at most is playing, and PatternPlayer keeps its handle.
 */
#include "core/utils/VibrationUtils.h"

#include "engine/device/Device.h"
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <climits>

namespace Reelmoor::VibrationUtils {
namespace {

struct PatternPlayer : System {
    RoutineHandle playing;
};

int Clamped(std::int64_t milliseconds)
{
    return int(std::clamp<std::int64_t>(milliseconds, 0, INT_MAX));
}

Routine PlayPattern(std::vector<std::int64_t> pattern, int repeat)
{
    // `repeat` is also the loop's condition: -1 ends it after one pass. With {0, 100, 50} and 1,
    // later passes start at the 100.
    for (int first = 0; first >= 0; first = repeat) {
        for (auto i = std::size_t(first); i < pattern.size(); ++i) {
            if (i % 2 == 1)
                device::Vibrate(Clamped(pattern[i]));
            // On steps are waited out too, or the next step would begin during the pulse.
            co_await RealSeconds(float(Clamped(pattern[i])) / 1000);
        }
    }
}

} // namespace

void Vibrate()
{
    constexpr int pulseMilliseconds = 50;
    Vibrate(pulseMilliseconds);
}

void Vibrate(std::int64_t milliseconds)
{
    Cancel();
    device::Vibrate(Clamped(milliseconds));
}

void Vibrate(std::vector<std::int64_t> pattern, int repeat)
{
    // The signed size lets -1 compare correctly; an empty pattern accepts only -1.
    if (repeat < -1 || repeat >= std::ssize(pattern))
        throw std::out_of_range("the index to repeat from is outside the pattern");
    Cancel();
    auto& player = Runtime::Get<PatternPlayer>();
    player.playing = Runtime::Get<RoutineScheduler>().Start(player, PlayPattern(std::move(pattern), repeat));
}

void Cancel()
{
    Runtime::Get<PatternPlayer>().playing.Stop();
    device::CancelVibration();
}

} // namespace Reelmoor::VibrationUtils
