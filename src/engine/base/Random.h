#pragma once

#include "engine/base/Generator.h"

#include <iterator>

namespace Reelmoor {

// The game's one generator. Only rules draw from it: what is merely drawn on screen must not,
// or a game would go differently when nobody is looking.
class Random {
public:
    static Generator& Source();
    static void Reseed(std::uint64_t seed) { Source() = Generator(seed); }

    // In [0, 1).
    static float Value() { return Source().Value(); }
    // From `min` to `max`.
    static float Range(float min, float max) { return Source().Range(min, max); }
    // From `min` up to but not including `end`; `min` when there is no such number.
    static int Int(int min, int end) { return Source().Int(min, end); }

    // One element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list)
    {
        return *std::next(std::begin(list), Int(0, int(std::size(list))));
    }
};

} // namespace Reelmoor
