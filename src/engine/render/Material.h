#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <string>

namespace Reelmoor {

// How a mesh or a line is shaded, on top of its own colours.
struct Material {
    Color tint;               // an alpha below 1 makes it see-through
    float glow = 0;           // added to every vertex's: 1 ignores the light
    bool transparent = false; // for a mesh whose vertices have alpha
    bool additive = false;    // adds light instead of covering
    bool doubleSided = false;

    // Lines only. The texture is an asset, "textures/guide_arrow.svg", whose x runs along the line.
    std::string texture;
    Vec2 textureScale{1};  // repeats along the whole line and across it
    float scrollSpeed = 0; // repeats a second, towards the line's end

    bool IsBlended() const { return transparent || additive || tint.a < 1; }
};

} // namespace Reelmoor
