#pragma once

#include <string_view>

namespace Reelmoor::IPValidator {

// Whether a dotted IPv4 address stands anywhere in the text.
bool IsValidIPAddress(std::string_view text);

} // namespace Reelmoor::IPValidator
