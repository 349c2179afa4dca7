#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <random>

namespace Reelmoor {

// A seeded source of chance that gives the same numbers with every standard library.
// Rules draw from the game's one generator through Random; scenery and effects keep their own.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 1) : bits(seed) {}

    // In [0, 1).
    float Value() { return float(bits() >> 40) / float(1 << 24); }
    // From `min` to `max`.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    // From `min` up to but not including `end`; `min` when there is no such number.
    int Int(int min, int end);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::mt19937_64 bits;
};

} // namespace Reelmoor
