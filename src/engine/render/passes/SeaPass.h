#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"

namespace Reelmoor {

class Texture;

struct SeaDraw {
    float level;
    Color shallow, middle, deep;
    const Texture* shores; // see ShoreMap
    Vec4 shoresArea;       // its corner's x and z, then its size
};

// A flat sheet out to the horizon. Its waves are all in the shading, so what floats needs only the level.
void DrawSea(const SeaDraw& sea, const View& view, const Lighting& lighting, double time);

} // namespace Reelmoor
