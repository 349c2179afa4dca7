/*
 * Reads solids from JSON and turns them into triangles or into a test of the area they cover.
 * ReadSolids passes each node through ReadSolid and repeats the result along its step. Mesh and
 * test both scale by the size around the pose, so a change to what either means touches both.
 */
#include "art/world/plan/Solid.h"

#include "art/terrain/Area.h"
#include "engine/storage/Json.h"

namespace Reelmoor {
namespace {

// Clockwise from above, within the unit square.
std::vector<Vec2> Footprint(Solid::Shape shape)
{
    // Half a side of a regular octagon whose sides lie 0.5 from the centre: 0.5 * tan(22.5°) is
    // about 0.207, so all eight sides are about 0.414 long.
    constexpr float cut = 0.207f;
    if (shape != Solid::Shape::Post)
        return {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    return {{-0.5f, -cut}, {-0.5f, cut}, {-cut, 0.5f}, {cut, 0.5f},
            {0.5f, cut},   {0.5f, -cut}, {cut, -0.5f}, {-cut, -0.5f}};
}

Solid ReadSolid(const JsonNode& node)
{
    node.AllowOnly({"box", "ramp", "post", "at", "yaw", "role", "count", "step"});
    Solid solid{.role = node["role"].AsEnum(SolidRole::obstacle),
                .pose = {node["at"].AsVec3(Vec3(0)), node["yaw"].AsFloat(0)}};
    if (node.Has("post")) {
        const Vec2 post = node["post"].AsVec2();
        solid.shape = Solid::Shape::Post;
        solid.size = {post.x * 2, post.y, post.x * 2};
    } else if (node.Has("ramp")) {
        solid.shape = Solid::Shape::Ramp;
        solid.size = node["ramp"].AsVec3();
    } else {
        solid.size = node["box"].AsVec3();
    }
    if (glm::any(glm::lessThanEqual(solid.size, Vec3(0))))
        node.Fail("should have a size above zero");
    return solid;
}

} // namespace

Solid Solid::PlacedAt(const Pose& where, float scale) const
{
    // The offset scales but `where` doesn't: at scale 3, a unit box 2 away ends up 6 away and 3
    // wide.
    return {shape, role, where * Pose{pose.position * scale, pose.yaw}, size * scale};
}

void Solid::AppendTo(MeshData& mesh) const
{
    const std::vector<Vec2> footprint = Footprint(shape);
    // The index wraps, so the last wall closes on corner 0.
    const auto bottom = [&](std::size_t i) { return pose * (Raised(footprint[i % footprint.size()], 0) * size); };
    const auto top = [&](std::size_t i) {
        constexpr float rampLip = 0.01f; // keeps the triangles of its low end from collapsing
        const bool isLow = shape == Shape::Ramp && footprint[i % footprint.size()].y < 0;
        return bottom(i) + axis::Up * (isLow ? rampLip : size.y);
    };
    for (std::size_t i = 0; i < footprint.size(); ++i) {
        mesh.AddTriangle(bottom(i), bottom(i + 1), top(i + 1), colors::White);
        mesh.AddTriangle(bottom(i), top(i + 1), top(i), colors::White);
        // Each cap is a fan around corner 0, two triangles for a box and six for a post. The
        // underside runs the other way round to face down.
        if (i >= 2) {
            mesh.AddTriangle(top(0), top(i - 1), top(i), colors::White);
            mesh.AddTriangle(bottom(0), bottom(i), bottom(i - 1), colors::White);
        }
    }
}

bool Solid::Covers(Vec2 point, float margin) const
{
    const Vec2 offset = point - Plan(pose.position), reach = Plan(size) / 2.f + margin;
    // Beyond the corners no yaw can matter: a 4 by 2 box drops points farther than about 2.24.
    if (glm::dot(offset, offset) > glm::dot(reach, reach))
        return false;
    if (shape == Shape::Post)
        return glm::length(offset) <= reach.x;
    // Turning the offset back by the yaw lines it up with the sides.
    const Vec2 local = glm::abs(Plan(glm::inverse(pose.Rotation()) * Raised(offset, 0)));
    return local.x <= reach.x && local.y <= reach.y;
}

std::vector<Solid> ReadSolids(const JsonNode& list)
{
    std::vector<Solid> solids;
    for (const JsonNode& node : list.Items()) {
        Solid solid = ReadSolid(node);
        // Count 3 and step [2, 0, 0] from x = 1 give x = 1, 3 and 5; a count of zero or less gives
        // none.
        for (int left = node["count"].AsInt(1); left > 0; --left) {
            solids.push_back(solid);
            solid.pose.position += node["step"].AsVec3(Vec3(0));
        }
    }
    return solids;
}

} // namespace Reelmoor
