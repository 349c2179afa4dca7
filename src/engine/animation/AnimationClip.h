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
    bool Moves(int joint) const { return tracks[joint].turns != Unmoved; }

private:
    static constexpr std::uint32_t Unmoved = UINT32_MAX;

    // A joint's frames. Most joints only turn, so a move or a scale that holds throughout is kept once, among
    // the few that the clip's joints share, and reading a pose fetches little but the turns.
    struct Track {
        std::uint32_t turns = Unmoved;       // where its first frame lies in `turns`
        std::uint32_t moves = 0, scales = 0; // where its first frame, or the one that holds, lies in `vectors`
        bool moveHolds = true, scaleHolds = true;
    };

    Track Store(const std::vector<JointPose>& frames);
    std::uint32_t StoreVectors(const std::vector<JointPose>& frames, Vec3 JointPose::* part, bool& holds);

    float length = 1;
    bool loops = false;
    std::vector<Event> events;
    // Every track has this many frames, evenly apart: the first at 0 and the last at `length`.
    std::uint32_t framesPerTrack = 2;
    std::vector<Track> tracks; // by joint
    std::vector<Quat> turns;   // every track's, one after another
    std::vector<Vec3> vectors; // moves and scales
};

} // namespace Reelmoor
