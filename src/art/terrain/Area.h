#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace Reelmoor {

class JsonNode;

// A region seen from above: a disc, a stroke along a curve, or the inside of a closed curve.
// Curves are rounded off between the points they are given.
class Area {
public:
    // Reads one of {"at": [x, z], "radius": r}, {"along": [[x, z], ...], "radius": r} and {"inside": [[x, z], ...]}.
    explicit Area(const JsonNode& node);
    Area(Vec2 center, float radius);
    static bool IsIn(const JsonNode& node);

    // To the edge, negative inside. Beyond `reach` it is only known to be more than that.
    float Distance(Vec2 point, float reach = 1000) const;
    // How far along the curve its nearest point is, 0 to 1.
    float Progress(Vec2 point) const;

    Vec2 Min() const { return min - radius; }
    Vec2 Max() const { return max + radius; }

private:
    struct Nearest {
        float distance = 0;
        float segment = 0; // the index, plus the part of that segment
    };
    Nearest FindNearest(Vec2 point) const;
    bool Encloses(Vec2 point) const;

    std::vector<Vec2> points;
    float radius = 0;
    bool isClosed = false;
    Vec2 min, max;
};

// Seen from above.
inline Vec2 Plan(Vec3 point)
{
    return {point.x, point.z};
}

inline Vec3 Raised(Vec2 point, float height)
{
    return {point.x, height, point.y};
}

} // namespace Reelmoor
