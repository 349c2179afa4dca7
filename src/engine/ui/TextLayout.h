#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Reelmoor {

struct TextStyle {
    float size = 40;
    float minScale = 0.4f;
    Vec2 alignment{0.5f};
    bool wrap = false, literal = false;
};

struct PlacedCharacter {
    char32_t code = 0;
    Vec2 origin;                // on the baseline
    std::optional<Color> color; // from markup
};

struct TextLayout {
    std::vector<PlacedCharacter> characters; // white space included
    float fontSize = 0;                      // after shrinking
    Vec2 size;
    int lines = 0;
};

// Text after <pos=N%> starts that far along its line, but ends within the box: 100% sets it flush right.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

} // namespace Reelmoor
