/*
 * Tells whether text is blank by stripping spaces from its front until nothing, or something else,
 * is left.
 */
#include "core/utils/StringExtension.h"

#include <algorithm>

namespace Reelmoor::StringExtension {

bool IsNullOrWhitespace(std::string_view text)
{
    // Each entry is a whole UTF-8 sequence of one to three bytes, so a test of single bytes could
    // not replace the table.
    static constexpr std::string_view spaces[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                                  "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                                  "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                                  "\u2029", "\u202F", "\u205F", "\u3000"};
    while (!text.empty()) {
        const auto space = std::ranges::find_if(spaces, [text](std::string_view s) { return text.starts_with(s); });
        if (space == std::end(spaces))
            return false;
        // Removes the whole sequence, so the next round starts on a character boundary.
        text.remove_prefix(space->size());
    }
    return true;
}

} // namespace Reelmoor::StringExtension
