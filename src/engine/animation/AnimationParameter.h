#pragma once

#include <cstdint>
#include <string_view>

namespace Reelmoor {

// The name of an animation parameter, hashed once. The text must outlive it, as a literal does.
struct AnimationParameter {
    std::string_view name;
    std::uint32_t hash = 2166136261U; // FNV-1a

    constexpr AnimationParameter(const char* name) : AnimationParameter(std::string_view(name)) {}
    constexpr explicit AnimationParameter(std::string_view name) : name(name)
    {
        for (const char letter : name)
            hash = (hash ^ std::uint8_t(letter)) * 16777619U;
    }
};

} // namespace Reelmoor
