#pragma once

#include "engine/time/Clock.h"

#include <string>
#include <string_view>

namespace Reelmoor {

// The running game's clock. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float FixedDelta = Clock::FixedStep;

    static Clock& Source();

    static float Delta() { return Source().delta; }
    static float RealDelta() { return Source().realDelta; }
    // Seconds since the game started.
    static double Now() { return Source().gameTime; }
    static double RealNow() { return Source().realTime; }
    static std::int64_t FrameCount() { return Source().frame; }

    static float Scale() { return Source().timeScale; }
    static void SetScale(float scale) { Source().timeScale = scale > 0 ? scale : 0; }

    static UtcTime UtcNow() { return Source().UtcNow(); }
    static LocalTime LocalNow() { return Source().LocalNow(); }
    static std::chrono::local_days Today() { return std::chrono::floor<std::chrono::days>(LocalNow()); }
};

// "2026-03-09T10:00:00"
std::string FormatDateTime(LocalTime time);
// "2026-03-09"
std::string FormatDate(std::chrono::local_days day);
// Either of the above; a space may stand for the "T". Nothing for a date or time that does not exist.
std::optional<LocalTime> ParseDateTime(std::string_view text);

} // namespace Reelmoor
