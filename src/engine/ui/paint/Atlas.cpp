#include "engine/ui/paint/Atlas.h"

#include "engine/render/Bitmap.h"

#include <algorithm>

namespace Reelmoor {
namespace {

// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap)
{
    Bitmap padded(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y)
        for (int x = 0; x < padded.Width(); ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.Width() - 1), std::clamp(y - 1, 0, bitmap.Height() - 1));
    return padded;
}

} // namespace

std::optional<Rect> Atlas::Find(Key key) const
{
    const auto region = regions.find(key);
    return region == regions.end() ? std::nullopt : std::optional(region->second);
}

std::optional<Rect> Atlas::Add(Key key, const Bitmap& bitmap)
{
    const Bitmap padded = Padded(bitmap);
    Shelf* shelf = ShelfFor(padded.Width(), padded.Height());
    if (!shelf)
        return std::nullopt;
    texture.Update(shelf->used, shelf->top, padded);
    const Vec2 topLeft(shelf->used + 1, shelf->top + 1);
    shelf->used += padded.Width();
    return regions[key] = {(topLeft + Vec2(0, bitmap.Height())) / float(size),
                           (topLeft + Vec2(bitmap.Width(), 0)) / float(size)};
}

void Atlas::Clear()
{
    shelves.clear();
    regions.clear();
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height)
{
    constexpr int step = 16;
    height = (height + step - 1) / step * step;
    for (Shelf& shelf : shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= size)
            return &shelf;
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    return top + height <= size ? &shelves.emplace_back(Shelf{top, height}) : nullptr;
}

} // namespace Reelmoor
