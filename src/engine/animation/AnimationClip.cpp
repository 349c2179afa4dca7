/*
 * Turns hand-keyed JSON tracks into evenly spaced frames and reads poses back from them. Parse has
 * Resample evaluate a Curve for each track's move, turn and scale, then Store packs the frames of
 * all joints into two shared arrays. Sample never sees the curves: it finds the two frames around
 * a moment and mixes them. The layout that Store writes and the indexing in Sample must therefore
 * change together.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/storage/Json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ranges>

namespace Reelmoor {
namespace {

constexpr float FramesPerSecond = 30;

std::uint32_t FrameCount(float length)
{
    // One more than the steps, as both ends get a frame: 0.51 s is 15.3 steps, rounded up to 16,
    // so 17 frames. A length above zero gives at least two, which Sample relies on.
    return std::uint32_t(std::ceil(length * FramesPerSecond)) + 1;
}

// A smooth line through keys that never overshoots them, so a foot keyed onto the ground stays out of it.
class Curve {
public:
    Curve(const JsonNode& json, Vec3 rest, float length, bool loops)
    {
        // Without a list of keys there is a single key, which At returns for every time.
        if (!json.IsArray() || !json[0].IsArray()) {
            keys.push_back({0, json.AsVec3(rest)});
            return;
        }
        for (const JsonNode& key : json.Items()) {
            const float time = key[0].AsFloat();
            // Strictly rising times keep the spans that At and Slope divide by above zero.
            if (time < 0 || time > length || (!keys.empty() && time <= keys.back().time))
                key.Fail("keys must follow one another within the clip");
            keys.push_back({time, {key[1].AsFloat(), key[2].AsFloat(), key[3].AsFloat()}});
        }
        if (loops)
            RepeatOnBothSides(length);
    }

    Vec3 At(float time) const
    {
        // The first key later than `time`, so a time exactly on a key starts the stretch after it.
        // Outside the keys the nearest one holds.
        const auto next = std::size_t(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
        if (next == 0 || next == keys.size())
            return next == 0 ? keys.front().value : keys.back().value;
        const Key &from = keys[next - 1], &to = keys[next];
        const float span = to.time - from.time, t = (time - from.time) / span;
        // A cubic Hermite curve: an eased blend plus a term for the slopes at both ends. From 40
        // at 0 to -40 at 0.3 with flat ends, 0.075 s gives t = 0.25, a weight of 0.15625 and a
        // value of 27.5.
        return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
               (Slope(next - 1) * (1 - t) - Slope(next) * t) * (t * (1 - t) * span);
    }

private:
    struct Key {
        float time;
        Vec3 value;
    };

    // A last key one whole length after the first lets a loop end elsewhere, as a full turn of the arm does.
    void RepeatOnBothSides(float length)
    {
        Vec3 gain;
        // With 0 at 0 s and 360 at 1 s in a clip of 1 s, the gain is 360. The closing key is
        // dropped because the first key's copy, 0 + 360 at 1 s, takes its place; keeping both
        // would leave a span of zero.
        if (keys.back().time - keys.front().time == length) {
            gain = keys.back().value - keys.front().value;
            keys.pop_back();
        }
        // Walks a copy, since push_back may move the keys being read.
        for (const Key& key : std::vector(keys)) {
            keys.push_back({key.time - length, key.value - gain});
            keys.push_back({key.time + length, key.value + gain});
        }
        std::ranges::sort(keys, {}, &Key::time);
    }

    Vec3 Slope(std::size_t key) const
    {
        Vec3 slope;
        if (key == 0 || key + 1 == keys.size())
            return slope;
        const Vec3 in = (keys[key].value - keys[key - 1].value) / (keys[key].time - keys[key - 1].time);
        const Vec3 out = (keys[key + 1].value - keys[key].value) / (keys[key + 1].time - keys[key].time);
        // The harmonic mean leans to the gentler side: 2 and 6 give 3. Where the line turns back
        // or runs level the slope is zero, so the key itself stays the peak.
        for (int i = 0; i < 3; ++i)
            slope[i] = in[i] * out[i] > 0 ? 2 * in[i] * out[i] / (in[i] + out[i]) : 0;
        return slope;
    }

    std::vector<Key> keys;
};

std::vector<JointPose> Resample(const JsonNode& track, const JsonNode& tracks, float length, bool loops)
{
    const bool isMirror = track.Has("mirror");
    // The source is taken as written in the file, so naming another mirror fails the check below,
    // which has no "mirror" among its keys.
    const JsonNode keyed = isMirror ? tracks[track["mirror"].AsString()] : track;
    if (isMirror)
        track.AllowOnly({"mirror", "delay"});
    if (!keyed)
        track.Fail("mirrors a track that is not there");
    keyed.AllowOnly({"move", "turn", "scale"});

    const Curve move(keyed["move"], {}, length, loops), turn(keyed["turn"], {}, length, loops);
    const Curve scale(keyed["scale"], Vec3(1), length, loops);
    // Mirroring across x = 0 flips a move's x, but a turn's y and z.
    const float side = isMirror ? -1 : 1, delay = track["delay"].AsFloat(0);
    const int steps = int(FrameCount(length)) - 1;

    std::vector<JointPose> frames;
    for (int step = 0; step <= steps; ++step) {
        // Dividing by the steps puts the last frame exactly at `length`, so frames may lie
        // slightly closer than 1/30 s. With a delay of 0.3 in a loop of 0.6, the first frame reads
        // the source at 0.3.
        const float elapsed = length * float(step) / float(steps) - delay;
        const float time = loops ? Repeat(elapsed, length) : elapsed;
        frames.push_back(
            {move.At(time) * Vec3(side, 1, 1), FromEuler(turn.At(time) * Vec3(1, side, side)), scale.At(time)});
    }
    return frames;
}

// The joints that the sockets hang from are posed every frame, drawn or not, so they lie first in each moment,
// the root first, where a frame reads them as one run. The others follow in the skeleton's order.
std::vector<std::size_t> ReadingOrder(const Skeleton& skeleton)
{
    std::vector<std::size_t> order;
    const auto add = [&](std::size_t joint) {
        if (std::ranges::find(order, joint) == order.end())
            order.push_back(joint);
    };
    for (const Skeleton::Socket& socket : skeleton.sockets) {
        std::vector<std::size_t> chain;
        for (int joint = socket.joint; joint != Skeleton::NoJoint; joint = skeleton.joints[joint].parent)
            chain.push_back(std::size_t(joint));
        // The climb went from the socket's joint to the root, so it is added backwards; `add`
        // skips joints that an earlier socket brought in.
        std::ranges::for_each(chain | std::views::reverse, add);
    }
    for (std::size_t joint = 0; joint < skeleton.joints.size(); ++joint)
        add(joint);
    return order;
}

} // namespace

AnimationClip AnimationClip::Parse(const JsonNode& json, const Skeleton& skeleton)
{
    json.AllowOnly({"length", "loop", "tracks", "events"});
    AnimationClip clip;
    clip.length = json["length"].AsFloat();
    clip.loops = json["loop"].AsBool(false);
    if (clip.length <= 0)
        json["length"].Fail("must be above zero");

    // Joints without a track get an entry too, because Sample and Moves index by joint.
    clip.tracks.resize(skeleton.joints.size());
    clip.framesPerTrack = FrameCount(clip.length);
    std::vector<std::vector<JointPose>> framesByJoint(skeleton.joints.size());
    for (const auto& [joint, track] : json["tracks"].Members())
        framesByJoint[skeleton.RequireJoint(joint, track)] = Resample(track, json["tracks"], clip.length, clip.loops);
    clip.Store(framesByJoint, ReadingOrder(skeleton));

    for (const auto& [name, time] : json["events"].Members()) {
        clip.events.push_back({name, time.AsFloat()});
        // A loop's end and start are one moment, and it is written as `length`, not as 0.
        if (time.AsFloat() <= 0 || time.AsFloat() > clip.length)
            time.Fail("must come after the clip's start and not after its end");
    }
    std::ranges::sort(clip.events, {}, &Event::time);
    return clip;
}

void AnimationClip::Store(const std::vector<std::vector<JointPose>>& framesByJoint,
                          const std::vector<std::size_t>& order)
{
    // The first pass hands out places and collects the vectors that hold. How many there are is
    // known only afterwards, so the frames are written in a second pass.
    for (const std::size_t joint : order) {
        const std::vector<JointPose>& frames = framesByJoint[joint];
        if (frames.empty())
            continue;
        Track& track = tracks[joint];
        track.turn = turnsPerFrame++;
        track.move = StoreVectors(frames, &JointPose::move, track.moveHolds);
        track.scale = StoreVectors(frames, &JointPose::scale, track.scaleHolds);
    }
    // The changing ones follow all that hold.
    const auto held = std::uint32_t(vectors.size());
    turns.resize(std::size_t(framesPerTrack) * turnsPerFrame);
    vectors.resize(held + std::size_t(framesPerTrack) * changingPerFrame);
    for (std::size_t joint = 0; joint < framesByJoint.size(); ++joint) {
        Track& track = tracks[joint];
        // A changing part has only its place within a moment so far. With 5 held vectors, place 1
        // becomes index 6, and each later moment lies changingPerFrame further on.
        track.move += track.moveHolds ? 0 : held;
        track.scale += track.scaleHolds ? 0 : held;
        for (std::uint32_t at = 0; at < std::uint32_t(framesByJoint[joint].size()); ++at) {
            const JointPose& frame = framesByJoint[joint][at];
            turns[track.turn + at * turnsPerFrame] = frame.turn;
            if (!track.moveHolds)
                vectors[track.move + at * changingPerFrame] = frame.move;
            if (!track.scaleHolds)
                vectors[track.scale + at * changingPerFrame] = frame.scale;
        }
    }
}

// Returns an index into `vectors` if the part holds, otherwise a place among the changing ones
// that Store still has to shift.
std::uint32_t AnimationClip::StoreVectors(const std::vector<JointPose>& frames, Vec3 JointPose::* part, bool& holds)
{
    // To the bit, so that a pose reads back exactly what was worked out.
    const auto same = [](Vec3 one, Vec3 other) { return std::memcmp(&one, &other, sizeof(Vec3)) == 0; };
    const Vec3 first = frames.front().*part;
    holds = std::ranges::all_of(frames, [&](const JointPose& frame) { return same(frame.*part, first); });
    if (!holds)
        return changingPerFrame++;
    // During this pass `vectors` contains held values only, so a match can be shared between
    // joints, and between a move and a scale.
    const auto shared = std::ranges::find_if(vectors, [&](Vec3 one) { return same(one, first); });
    if (shared != vectors.end())
        return std::uint32_t(shared - vectors.begin());
    vectors.push_back(first);
    return std::uint32_t(vectors.size() - 1);
}

JointPose AnimationClip::Sample(int joint, float seconds, const JointPose& beneath) const
{
    const Track& track = tracks[joint];
    if (track.turn == Unmoved)
        return beneath;
    const float laps = seconds / length;
    // Subtracting the floor wraps negative times into the loop as well; a clip that does not loop
    // stays on its first or last frame.
    const float position = (loops ? laps - std::floor(laps) : Clamp01(laps)) * float(framesPerTrack - 1);
    // At the very end of a 16-frame clip the position is 15. Frame 14 is used with a weight of 1,
    // so that frame + 1 still exists.
    const std::uint32_t frame = std::min(std::uint32_t(position), framesPerTrack - 2);
    const auto pose = [&](std::uint32_t at) {
        return JointPose{vectors[track.move + (track.moveHolds ? 0 : at * changingPerFrame)],
                         turns[track.turn + at * turnsPerFrame],
                         vectors[track.scale + (track.scaleHolds ? 0 : at * changingPerFrame)]};
    };
    return Mix(pose(frame), pose(frame + 1), position - float(frame));
}

} // namespace Reelmoor
