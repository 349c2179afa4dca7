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
    const auto place = Place(padded.Width(), padded.Height());
    if (!place)
        return std::nullopt;
    texture.Update(place->x, place->y, padded);
    const Vec2 topLeft(place->x + 1, place->y + 1);
    return regions[key] = {(topLeft + Vec2(0, bitmap.Height())) / float(size),
                           (topLeft + Vec2(bitmap.Width(), 0)) / float(size)};
}

void Atlas::Clear()
{
    skyline = {{0, size, 0}};
    regions.clear();
}

std::optional<glm::ivec2> Atlas::Place(int width, int height)
{
    // The lowest place, and of two as low the leftmost, always starts where a run does.
    std::optional<glm::ivec2> best;
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + width <= size; ++first) {
        const int left = skyline[first].x;
        int y = 0;
        for (std::size_t run = first; run < skyline.size() && skyline[run].x < left + width; ++run)
            y = std::max(y, skyline[run].y);
        if (y + height <= size && (!best || y < best->y))
            best = {left, y};
    }
    if (!best)
        return std::nullopt;

    // The runs it covers rise to its top, and neighbours at one height become one.
    const int left = best->x, right = left + width;
    std::vector<Run> raised;
    const auto append = [&raised](Run run) {
        if (!raised.empty() && raised.back().y == run.y)
            raised.back().width += run.width;
        else
            raised.push_back(run);
    };
    for (const Run& run : skyline) {
        const int end = run.x + run.width;
        if (end <= left || run.x >= right) {
            append(run);
            continue;
        }
        if (run.x == left)
            append({left, width, best->y + height});
        if (end > right)
            append({right, end - right, run.y});
    }
    skyline = std::move(raised);
    return best;
}

} // namespace Reelmoor
