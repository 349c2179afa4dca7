/*
 * Turns a tone into the path of a coloured frame sprite.
 */
#include "art/theme/Palette.h"

#include <fmt/format.h>

#include <array>

namespace Reelmoor::theme {

namespace {

Sprite Toned(std::string_view frame, Tone tone)
{
    // Indexed by Tone, so the order must match the enum; at() throws beyond the end.
    constexpr std::array names{"green", "blue", "yellow", "orange", "red", "purple", "grey", "navy", "cream"};
    return fmt::format("icons/frames/{}_{}", frame, names.at(tone));
}

} // namespace

Sprite ButtonSprite(Tone tone)
{
    return Toned("button", tone);
}

Sprite DiscSprite(Tone tone)
{
    return Toned("disc", tone);
}

Sprite FillSprite(Tone tone)
{
    // Tones after Purple have no fill: Grey gives blue.
    return Toned("fill", tone <= Purple ? tone : Blue);
}

} // namespace Reelmoor::theme
