/*
 * Reads a rig's joints and sockets from JSON, finds them by name and turns a joint's pose into a
 * matrix. Joints are read before sockets, which refer to them by index.
 */
#include "engine/animation/Skeleton.h"

#include "engine/storage/Json.h"

#include <algorithm>

namespace Reelmoor {

Skeleton Skeleton::Parse(const JsonNode& json)
{
    json.AllowOnly({"joints", "sockets"});
    Skeleton skeleton;
    for (const auto& [name, joint] : json["joints"].Members()) {
        joint.AllowOnly({"parent", "at"});
        const JsonNode parent = joint["parent"];
        // The parent is sought among the joints read so far, so it must be written earlier. This
        // gives the order that filling a palette relies on.
        skeleton.joints.push_back(
            {name, parent ? skeleton.RequireJoint(parent.AsString(), parent) : NoJoint, joint["at"].AsVec3()});
    }
    if (skeleton.joints.empty())
        json.Fail("a skeleton needs joints");
    for (const auto& [name, socket] : json["sockets"].Members()) {
        socket.AllowOnly({"joint", "at", "turn"});
        skeleton.sockets.push_back({name, skeleton.RequireJoint(socket["joint"].AsString(), socket),
                                    socket["at"].AsVec3(), FromEuler(socket["turn"].AsVec3({}))});
    }
    return skeleton;
}

std::optional<int> Skeleton::FindJoint(std::string_view name) const
{
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? std::nullopt : std::optional(int(found - joints.begin()));
}

int Skeleton::RequireJoint(std::string_view name, const JsonNode& where) const
{
    const auto joint = FindJoint(name);
    if (!joint)
        where.Fail(fmt::format("unknown joint \"{}\"", name));
    return *joint;
}

// The pointer leads into this skeleton's own list; null means there is no such socket.
const Skeleton::Socket* Skeleton::FindSocket(std::string_view name) const
{
    const auto found = std::ranges::find(sockets, name, &Socket::name);
    return found == sockets.end() ? nullptr : &*found;
}

Mat4 Skeleton::Deformation(int joint, const JointPose& pose) const
{
    const Vec3 pivot = joints[joint].position;
    // Scales and turns about the resting joint, not the origin. With the pivot at height 2 and
    // scale 2, the offset is 2 - 4 = -2: height 2 stays, 3 becomes 4.
    return Compose(pivot + pose.move - pose.turn * (pose.scale * pivot), pose.turn, pose.scale);
}

} // namespace Reelmoor
