#pragma once

#include "art/mesh/Surface.h"

namespace Reelmoor::kit {

// Turns faces into triangles, sorted into their pieces. The foot and the undersides are darkened by up to `shade`.
Model Bake(const Surface& surface, float shade, std::span<const std::string> joints);

} // namespace Reelmoor::kit
