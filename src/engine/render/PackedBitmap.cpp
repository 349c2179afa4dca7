#include "engine/render/PackedBitmap.h"

#include <algorithm>
#include <atomic>

namespace Reelmoor {

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : width(bitmap.Width()), height(bitmap.Height())
{
    // Sprites are made on several threads.
    static std::atomic<std::uint64_t> made = 0;
    serial = ++made;
    for (const Bitmap::Pixel pixel : bitmap.Pixels()) {
        if (colors.empty() || colors.back() != pixel || lengths.back() == UINT8_MAX) {
            colors.push_back(pixel);
            lengths.push_back(0);
        }
        ++lengths.back();
    }
    colors.shrink_to_fit();
    lengths.shrink_to_fit();
}

Bitmap PackedBitmap::Unpacked() const
{
    Bitmap bitmap(width, height);
    auto next = bitmap.Pixels().begin();
    for (std::size_t run = 0; run < colors.size(); ++run)
        next = std::fill_n(next, lengths[run], colors[run]);
    return bitmap;
}

} // namespace Reelmoor
