#pragma once

#include <cstdint>
#include <vector>

// Where there is no motor, nothing is felt and nothing fails.
namespace Reelmoor::VibrationUtils {

// One short pulse.
void Vibrate();
void Vibrate(std::int64_t milliseconds);
// Milliseconds off, on, off and so on; after the last it goes on from index `repeat`, or ends when that is -1.
// Throws std::out_of_range for any other index outside the pattern.
void Vibrate(std::vector<std::int64_t> pattern, int repeat);
void Cancel();

inline bool HasVibrator()
{
    return true;
}

} // namespace Reelmoor::VibrationUtils
