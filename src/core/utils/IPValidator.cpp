/*
 * Searches text with one regular expression, built on the first call.
 */
#include "core/utils/IPValidator.h"

#include <regex>

namespace Reelmoor::IPValidator {

bool IsValidIPAddress(std::string_view text)
{
    // Matches 0 to 255: 007 passes, 256 does not.
    static const std::string number = "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)";
    static const std::regex address("\\b" + number + "(\\." + number + "){3}\\b");
    return std::regex_search(text.begin(), text.end(), address);
}

} // namespace Reelmoor::IPValidator
