#pragma once

#include "art/mesh/Surface.h"

namespace Reelmoor::kit {

// A smooth curve through the points, with `steps` segments between each two.
template <class Point>
std::vector<Point> Curve(const std::vector<Point>& points, int steps, bool closed = false)
{
    const int count = int(points.size());
    const auto at = [&](int i) {
        if (closed)
            return points[(i + count) % count];
        // Past either end the curve carries straight on.
        if (i < 0 || i >= count)
            return i < 0 ? points[0] * 2.f - points[1] : points[count - 1] * 2.f - points[count - 2];
        return points[i];
    };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

// Positive when the outline turns from the first axis towards the second.
float SignedArea(std::span<const Vec2> outline);
// Moves every edge of an outline of positive area inward.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance);
// Fills a flat outline, convex or not, with faces that run the same way round.
void FillOutline(Surface& surface, std::span<const Vec3> outline, Color color);

} // namespace Reelmoor::kit
