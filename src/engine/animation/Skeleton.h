#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Reelmoor {

class JsonNode;

// How a joint departs from rest, in its parent's space.
struct JointPose {
    Vec3 move;
    Quat turn;
    Vec3 scale{1};
};

// Inline, because a pose mixes for every joint of every clip it reads.
inline JointPose Mix(const JointPose& from, const JointPose& to, float t)
{
    // A normalised lerp: poses that are mixed lie close enough for it to pass for a slerp.
    const float toWeight = glm::dot(from.turn, to.turn) < 0 ? -t : t;
    return {Lerp(from.move, to.move, t), glm::normalize(from.turn * (1 - t) + to.turn * toWeight),
            Lerp(from.scale, to.scale, t)};
}

// The joints of a model. At rest none is turned, and a mesh is modelled around the resting joints.
struct Skeleton {
    static constexpr int NoJoint = -1;

    struct Joint {
        std::string name;
        int parent = NoJoint; // always an earlier joint
        Vec3 position;        // at rest, in model space
    };

    // A place where things are attached: a hand's grip, a lid.
    struct Socket {
        std::string name;
        int joint = 0;
        Vec3 position; // at rest, in model space
        Quat rotation;
    };

    std::vector<Joint> joints;
    std::vector<Socket> sockets;

    static Skeleton Parse(const JsonNode& json);

    std::optional<int> FindJoint(std::string_view name) const;
    // Fails at `where` when there is no such joint.
    int RequireJoint(std::string_view name, const JsonNode& where) const;
    const Socket* FindSocket(std::string_view name) const;

    // Takes resting model space to where `pose` puts it, the joint's ancestors being at rest.
    Mat4 Deformation(int joint, const JointPose& pose) const;
};

} // namespace Reelmoor
