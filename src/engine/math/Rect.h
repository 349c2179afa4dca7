/*
 * Keeps a rectangle as two corners. Overlaps relies on Intersection giving crossed corners for
 * separate rectangles, which IsEmpty then recognises.
 */
#pragma once

#include "engine/math/Math.h"

namespace Reelmoor {

// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // Rectangles that merely share an edge do not overlap, though Contains counts a point on that
    // edge as inside both.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // A negative margin shrinks it, and may leave it empty.
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

} // namespace Reelmoor
