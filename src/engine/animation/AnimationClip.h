#pragma once

#include "engine/animation/Skeleton.h"

#include <cstdint>

namespace Reelmoor {

// One movement, keyed by hand and resampled at an even rate when it is read.
// It moves only the joints it has tracks for, which is what lets it lie over another clip.
//
//   "length": 0.6, "loop": true,
//   "tracks": {"armL": {"turn": [[0, 40, 0, 0], [0.3, -40, 0, 0]]},   keys are [seconds, x, y, z]
//              "armR": {"mirror": "armL", "delay": 0.3},              the other side, that much later
//              "head": {"move": [0, 0.1, 0], "scale": 1.2}},          held throughout
//   "events": {"Step": 0.15}
class AnimationClip {
public:
    struct Event {
        std::string name;
        float time = 0;
    };

    static AnimationClip Parse(const JsonNode& json, const Skeleton& skeleton);

    float Length() const { return length; }
    bool Loops() const { return loops; }
    // Earliest first.
    const std::vector<Event>& Events() const { return events; }

    // The joint `seconds` after the clip began, or `beneath` when the clip leaves it alone.
    JointPose Sample(int joint, float seconds, const JointPose& beneath = {}) const;
    bool Moves(int joint) const { return tracks[joint].turn != Unmoved; }

private:
    static constexpr std::uint32_t Unmoved = UINT32_MAX;

    // The frames lie moment by moment, so that a pose read at one moment fetches one run of memory for a
    // joint and its neighbours: a hand and its arm, or the whole body. Most joints only turn, so a move or a
    // scale that holds throughout is kept once, among the few that the clip's joints share, and reading a pose
    // fetches little but the turns.
    struct Track {
        std::uint32_t turn = Unmoved;      // its place among each moment's turns
        std::uint32_t move = 0, scale = 0; // in `vectors`: the one that holds, or the first moment's
        bool moveHolds = true, scaleHolds = true;
    };

    // Lays the frames out moment by moment, the joints in `order`.
    void Store(const std::vector<std::vector<JointPose>>& framesByJoint, const std::vector<std::size_t>& order);
    std::uint32_t StoreVectors(const std::vector<JointPose>& frames, Vec3 JointPose::* part, bool& holds);

    float length = 1;
    bool loops = false;
    std::vector<Event> events;
    // Every track has this many frames, evenly apart: the first at 0 and the last at `length`.
    std::uint32_t framesPerTrack = 2;
    std::vector<Track> tracks; // by joint
    std::uint32_t turnsPerFrame = 0, changingPerFrame = 0;
    std::vector<Quat> turns; // moment after moment
    // The moves and scales that hold, then those that change, moment after moment.
    std::vector<Vec3> vectors;
};

} // namespace Reelmoor
