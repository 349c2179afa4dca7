#include "engine/ui/paint/Atlas.h"

#include "engine/render/Bitmap.h"

#include <algorithm>

namespace Reelmoor {

std::optional<Rect> Atlas::Find(Key key) const
{
    const auto region = regions.find(key);
    return region == regions.end() ? std::nullopt : std::optional(region->second);
}

std::optional<Rect> Atlas::Add(Key key, const Bitmap& bordered)
{
    const auto place = Place(bordered.Width(), bordered.Height());
    if (!place)
        return std::nullopt;
    texture.Update(place->x, place->y, bordered);
    const Vec2 topLeft = Vec2(*place + Border), picture(bordered.Width() - 2 * Border, bordered.Height() - 2 * Border);
    return regions[key] = {(topLeft + Vec2(0, picture.y)) / float(size), (topLeft + Vec2(picture.x, 0)) / float(size)};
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
