#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Reelmoor {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// Game, real and calendar time. Game and real time move only when a frame is run.
class Clock {
public:
    static constexpr float FixedStep = 0.02f;

    // With `simulatedStart` the calendar starts there, in a zone without offset, and moves with real time.
    // Without, it is the device's.
    explicit Clock(std::optional<UtcTime> simulatedStart = {}) : simulatedStart(simulatedStart) {}

    void BeginFrame(double realSeconds);
    // Takes one fixed step out of the game time that physics has not yet covered, if there is that much.
    bool TakeFixedStep();
    // How far the frame is between the last fixed step and the next, 0 to 1.
    float StepFraction() const;

    UtcTime UtcNow() const;
    LocalTime LocalNow() const;
    // As when the player changes the device's clock.
    void ShiftCalendar(std::chrono::microseconds by) { calendarShift += by; }

    float timeScale = 1;
    bool suspended = false; // stops game time, as under an ad, and leaves the time scale to the game
    float delta = 0, realDelta = 0;
    double gameTime = 0, realTime = 0;
    std::int64_t frame = 0;

private:
    std::optional<UtcTime> simulatedStart;
    std::chrono::microseconds calendarShift{};
    double unstepped = 0;
};

} // namespace Reelmoor
