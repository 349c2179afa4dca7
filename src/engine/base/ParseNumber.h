#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Reelmoor {

// Nothing unless the whole text is one finite number, with no blanks and no plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(value)))
        return std::nullopt;
    return value;
}

} // namespace Reelmoor
