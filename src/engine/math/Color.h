#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Reelmoor {

// sRGB with straight alpha, each channel 0 to 1. White unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Rgb(0xFF8800)
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    // "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> Parse(std::string_view text);

    // Six upper-case digits, as rich text wants them.
    std::string ToHex() const;
    // Bytes in memory order r, g, b, a.
    std::uint32_t Packed() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Brighter above 1, darker below; alpha is kept.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    // The grey that is as bright.
    constexpr Color Greyed() const { return Color{1, 1, 1, a}.Shaded(0.3f * r + 0.59f * g + 0.11f * b); }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1}, Black{0, 0, 0}, Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Cyan{0, 1, 1}, Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Yellow = Color::Rgb(0xFFEB04);
} // namespace colors

} // namespace Reelmoor
