/*
 * Shortens large numbers by dividing by 1000 until less than 1000 is left or the suffixes run out.
 */
#include "gameplay/hud/FormatNumber.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Reelmoor {
namespace {

std::string Shorten(double value)
{
    constexpr std::array suffixes{"", "K", "M", "B", "T", "Qa", "Qi"};
    std::size_t divisions = 0;
    // 1500 is 1.5 after one division and gives 1.5K.
    for (; value >= 1000 && divisions + 1 < suffixes.size(); ++divisions)
        value /= 1000;
    // Rounded twice, so that 1.005, which a double holds a hair short, still rounds up.
    std::string digits = fmt::format("{:.2f}", std::round(std::round(value * 1e9) / 1e7) / 100);
    // Two decimals were just written, so only zeros after the point can go: 100.00 becomes 100.
    // and then 100.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.'))
        digits.pop_back();
    return digits + suffixes[divisions];
}

} // namespace

std::string FormatNumber::FormatNumberInt(std::int64_t number)
{
    return number < 1000 ? std::to_string(number) : Shorten(double(number));
}

std::string FormatNumber::FormatKg(double kg)
{
    return Shorten(kg) + " kg";
}

} // namespace Reelmoor
