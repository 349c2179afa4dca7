/*
 * Measures, shrinks and fills outlines. FillOutline cuts ears, meaning corner triangles with no
 * other point inside, off a Polygon until the rest is convex and can be a single face.
 */
#include "art/mesh/Contour.h"

#include <algorithm>

namespace Reelmoor::kit {

namespace {

// A flat outline from which corners are cut off until what is left is convex.
struct Polygon {
    std::vector<Vec3> points;
    Vec3 normal;

    std::array<Vec3, 3> CornerAt(std::size_t i) const
    {
        // Adding the size before subtracting one keeps the unsigned index from wrapping below zero
        // at i = 0.
        return {points[(i + points.size() - 1) % points.size()], points[i], points[(i + 1) % points.size()]};
    }

    // Positive where the outline turns the same way as its normal, negative at a dent.
    float Turn(Vec3 a, Vec3 b, Vec3 c) const { return glm::dot(glm::cross(b - a, c - b), normal); }

    bool IsConvex() const
    {
        // The small tolerance lets straight corners and rounding errors pass as convex.
        for (std::size_t i = 0; i < points.size(); ++i)
            if (const auto [a, b, c] = CornerAt(i); Turn(a, b, c) < -1e-8f)
                return false;
        return true;
    }

    bool IsEar(std::size_t i) const
    {
        const auto [a, b, c] = CornerAt(i);
        // Points are compared by position, so a second point lying exactly on one of the corners
        // does not block the ear. One on an edge does.
        return Turn(a, b, c) > 0 && std::ranges::none_of(points, [&](Vec3 p) {
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    }
};

} // namespace

float SignedArea(std::span<const Vec2> outline)
{
    // Sums the cross products of neighbouring points: the unit square, taken from x towards y,
    // gives 2 and so an area of 1.
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return twice / 2;
}

std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance)
{
    constexpr float sharpestMitre = 0.35f;
    // Turns the edge a quarter to the left, which is inward only if the area is positive.
    const auto inward = [](Vec2 from, Vec2 to) { return Normalized(Vec2(from.y - to.y, to.x - from.x)); };
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inward(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % outline.size()]);
        // At a square corner the divisor is 1 and the point moves by `distance` along both
        // normals. At sharp spikes the divisor would near 0 and throw the point far off, so it
        // stops at 0.35.
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), sharpestMitre));
    }
    return inset;
}

void FillOutline(Surface& surface, std::span<const Vec3> outline, Color color)
{
    // A scratch surface supplies the normal and the corners that AddFace kept. If it kept no face,
    // nothing is filled.
    Surface whole;
    whole.AddFace(outline, color);
    if (whole.faces.empty())
        return;
    Polygon rest{.normal = whole.faces.front().Normal()};
    for (const Corner& corner : whole.faces.front().corners)
        rest.points.push_back(corner.position);

    while (!rest.IsConvex()) {
        std::size_t ear = 0;
        while (ear < rest.points.size() && !rest.IsEar(ear))
            ++ear;
        if (ear == rest.points.size())
            break; // the outline crosses itself
        // Each round removes one point, so the loop ends. An outline that is convex from the start
        // skips it.
        surface.AddFace(rest.CornerAt(ear), color);
        rest.points.erase(rest.points.begin() + std::ptrdiff_t(ear));
    }
    surface.AddFace(rest.points, color);
}

} // namespace Reelmoor::kit
