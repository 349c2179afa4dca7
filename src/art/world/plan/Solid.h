#pragma once

#include "art/world/plan/Pose.h"
#include "engine/base/Enum.h"
#include "engine/render/MeshData.h"

namespace Reelmoor {

class JsonNode;

enum class SolidRole { obstacle, ground, stair, ladder };
BOOST_DESCRIBE_ENUM(SolidRole, obstacle, ground, stair, ladder)

// The simple shape that stands in for a piece of scenery in physics and navigation.
struct Solid {
    enum class Shape { Box, Post, Ramp }; // a ramp rises along its z

    Shape shape = Shape::Box;
    SolidRole role = SolidRole::obstacle;
    Pose pose; // the middle of its underside
    Vec3 size{1};

    Solid PlacedAt(const Pose& where, float scale) const;
    void AppendTo(MeshData& mesh) const;
    // Seen from above, and grown by `margin`.
    bool Covers(Vec2 point, float margin = 0) const;
    float Top() const { return pose.position.y + size.y; }
};

// {"box" or "ramp": [x, y, z], or "post": [radius, height]; "at", "yaw", "role"; "count" and "step" for a row}
std::vector<Solid> ReadSolids(const JsonNode& list);

} // namespace Reelmoor
