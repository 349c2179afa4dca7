#pragma once

#include <cstdint>
#include <string>

namespace Reelmoor {

// Short texts for large numbers, with at most two decimals.
struct FormatNumber {
    // "999", "1.5K", "9.22Qi". A negative number is written out in full.
    static std::string FormatNumberInt(std::int64_t number);
    // "12.5 kg", "2.5K kg"
    static std::string FormatKg(double kg);
};

} // namespace Reelmoor
