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
    bool Moves(int joint) const { return tracks[joint].count > 0; }

private:
    float length = 1;
    bool loops = false;
    std::vector<Event> events;
    // Where a joint's frames lie in `frames`; the first is at 0 and the last at `length`.
    struct Track {
        std::uint32_t first = 0, count = 0;
    };

    std::vector<Track> tracks;     // by joint
    std::vector<JointPose> frames; // every track's, one after another, so that a pose reads one block
};

} // namespace Reelmoor
