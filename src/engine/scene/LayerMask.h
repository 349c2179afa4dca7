#pragma once

#include <cstdint>

namespace Reelmoor {

// One bit for each of the 32 layers an object can be on.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers)
{
    return ((LayerMask{1} << layers) | ...);
}

} // namespace Reelmoor
