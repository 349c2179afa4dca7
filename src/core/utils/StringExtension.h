#pragma once

#include <string_view>

namespace Reelmoor::StringExtension {

// True for empty UTF-8 text and for text of nothing but Unicode white space.
bool IsNullOrWhitespace(std::string_view text);

} // namespace Reelmoor::StringExtension
