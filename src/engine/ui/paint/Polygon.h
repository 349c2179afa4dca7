#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <span>

namespace Reelmoor {

// A convex, textured piece of the canvas. Masks and fills cut it on the processor, which keeps a screen in one batch.
struct Polygon {
    struct Corner {
        Vec2 position, uv;
        Color color;
    };

    // `uv.min` goes to `rect.min` and `uv.max` to `rect.max`.
    static Polygon Quad(const Rect& rect, const Rect& uv, Color color);

    std::span<Corner> Corners() { return {corners.data(), count}; }
    // Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& rect);

    std::array<Corner, 14> corners; // a quad gains at most a corner with each cut
    std::size_t count = 0;
};

} // namespace Reelmoor
