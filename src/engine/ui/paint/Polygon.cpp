/*
 * Builds textured quads and cuts convex polygons along lines, interpolating texture coordinates
 * and colours at each new corner.
 */
#include "engine/ui/paint/Polygon.h"

#include <algorithm>

namespace Reelmoor {

Polygon Polygon::Quad(const Rect& rect, const Rect& uv, Color color)
{
    return {{{{rect.min, uv.min, color},
              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
              {rect.max, uv.max, color},
              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}}},
            4};
}

void Polygon::Cut(Vec2 point, Vec2 inward)
{
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - point, inward); };
    // Nothing lies outside, which also covers a polygon without corners.
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; }))
        return;

    Polygon kept;
    // One step can add two corners, so there must be room for both.
    for (std::size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
        const Corner &from = corners[i], &to = corners[(i + 1) % count];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0)
            kept.corners[kept.count++] = from;
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 give t = 0.75. A corner exactly on the line has depth 0: it is
            // kept above and adds no second corner here.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                          Lerp(from.color, to.color, t)};
        }
    }
    *this = kept;
}

void Polygon::CutTo(const Rect& rect)
{
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

} // namespace Reelmoor
