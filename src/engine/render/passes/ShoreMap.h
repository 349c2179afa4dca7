#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sea.h"

#include <span>

namespace Reelmoor {

// Every chart of the sea in one picture, so that the whole sea is one draw call. Columns run along x and
// rows along z. Red is the depth, 0 to Sea::OpenDepth; green the distance from the shore.
struct ShoreMap {
    // The metres that green spans. The shader has the same numbers.
    static constexpr float Inland = -2, Offshore = 14;

    explicit ShoreMap(std::span<const SeaChart> charts);

    Bitmap picture;
    Vec2 corner, size{1};
};

} // namespace Reelmoor
