/*
 * Converts colours between float channels and hexadecimal text or packed bytes. Output goes
 * through ToByte, which clamps, so channels pushed outside 0 to 1 by colour arithmetic still fit
 * their byte.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace Reelmoor {
namespace {

std::uint32_t ToByte(float channel)
{
    // Adding a half rounds to the nearest: 0.5 becomes 128.
    return std::uint32_t(Clamp01(channel) * 255 + 0.5f);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be digits, so "12G" and an empty string both fail.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    switch (text.size()) {
    // Dividing by 15 equals doubling the digit: 8 / 15 is 0x88 / 255.
    case 3: return Color{float(value >> 8) / 15, float(value >> 4 & 0xF) / 15, float(value & 0xF) / 15};
    case 6: return Rgb(value);
    case 8: return Rgb(value >> 8, float(value & 0xFF) / 255);
    default: return std::nullopt;
    }
}

std::string Color::ToHex() const
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::uint32_t Color::Packed() const
{
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

} // namespace Reelmoor
