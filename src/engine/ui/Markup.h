#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace Reelmoor {

struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> position; // from a <pos> just before it, as a fraction of the line
};

// A tag that is not understood stays in the text.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool literal = false);
std::string StripMarkup(std::string_view text, bool literal = false);
// The words in a colour tag.
std::string Colored(Color color, std::string_view words);

} // namespace Reelmoor
