/*
 * Stores pixels as runs in two parallel lists, colours and lengths, and expands them in the same
 * order.
 */
#include "engine/render/PackedBitmap.h"

#include <algorithm>
#include <atomic>

namespace Reelmoor {

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : width(bitmap.Width()), height(bitmap.Height())
{
    // Sprites are made on several threads.
    static std::atomic<std::uint64_t> made = 0;
    // The atomic increment gives bitmaps made at the same time different serials, from 1 up.
    serial = ++made;
    for (const Bitmap::Pixel pixel : bitmap.Pixels()) {
        // A length is one byte, so 600 equal pixels make runs of 255, 255 and 90.
        if (colors.empty() || colors.back() != pixel || lengths.back() == UINT8_MAX) {
            colors.push_back(pixel);
            lengths.push_back(0);
        }
        ++lengths.back();
    }
    colors.shrink_to_fit();
    lengths.shrink_to_fit();
}

Bitmap PackedBitmap::Unpacked(Unpacking way) const
{
    const int border = way.border;
    Bitmap bitmap(width + 2 * border, height + 2 * border);
    const auto colorOf = [&](std::size_t run) { return way.premultiplied ? colors[run].Premultiplied() : colors[run]; };
    // A run may go on from the end of one row to the next.
    int x = 0, y = 0;
    for (std::size_t run = 0; run < colors.size(); ++run)
        for (int left = lengths[run]; left > 0;) {
            // With width 4 and x at 3, a run of 6 is filled as 1, 4 and 1 pixels over three rows.
            const int count = std::min(left, width - x);
            std::fill_n(&bitmap.At(border + x, border + y), count, colorOf(run));
            left -= count;
            x += count;
            if (x == width)
                x = 0, ++y;
        }
    // Must follow the loop, which fills only the inside.
    bitmap.RepeatEdges(border);
    return bitmap;
}

} // namespace Reelmoor
