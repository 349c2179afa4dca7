#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>

namespace Reelmoor {

// How a PackedBitmap is unpacked.
struct Unpacking {
    int border = 0;             // more pixels on every side, as Bitmap::WithBorder gives
    bool premultiplied = false; // as Bitmap::Premultiply leaves it, for the price of one pixel a run
};

// A bitmap put by for later, without loss. The game's flat art takes a fraction of the room this way.
class PackedBitmap {
public:
    explicit PackedBitmap(const Bitmap& bitmap);

    int Width() const { return width; }
    int Height() const { return height; }
    Bitmap Unpacked(Unpacking way = {}) const;
    std::size_t Bytes() const { return colors.capacity() * sizeof(Bitmap::Pixel) + lengths.capacity(); }
    // Never the same for two bitmaps, as an address may be once the first is gone.
    std::uint64_t Serial() const { return serial; }

private:
    int width, height;
    std::uint64_t serial;
    // Runs of equal pixels.
    std::vector<Bitmap::Pixel> colors;
    std::vector<std::uint8_t> lengths;
};

} // namespace Reelmoor
