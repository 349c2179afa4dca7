#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"

namespace Reelmoor {

class Texture;

// The gradient, the sun and the drifting clouds, wherever nothing nearer has been drawn.
void DrawSky(const View& view, const Lighting& lighting, double time);
// What the clouds are painted from; loaded at the first call.
const Texture& CloudTexture();

} // namespace Reelmoor
