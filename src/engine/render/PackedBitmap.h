#pragma once

#include "engine/render/Bitmap.h"

namespace Reelmoor {

// A bitmap put by for later, without loss. The game's flat art takes a fraction of the room this way.
class PackedBitmap {
public:
    explicit PackedBitmap(const Bitmap& bitmap);

    int Width() const { return width; }
    int Height() const { return height; }
    Bitmap Unpacked() const;

private:
    int width, height;
    // Runs of equal pixels.
    std::vector<Bitmap::Pixel> colors;
    std::vector<std::uint8_t> lengths;
};

} // namespace Reelmoor
