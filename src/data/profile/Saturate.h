#pragma once

#include <algorithm>
#include <limits>

namespace Reelmoor {

// The nearest int. A double holds every sum and, closely enough, every product of ints.
constexpr int Saturate(double value)
{
    return int(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b)
{
    return Saturate(double(a) + b);
}

} // namespace Reelmoor
