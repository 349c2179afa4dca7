/*
 * Plays small animation graphs on a rig of three joints and checks poses, fades, blends, events,
 * triggers and the errors for broken data. Play turns a piece of JSON into a playback; a test then
 * sets parameters, advances time and reads how high a point beside a joint has risen. Parameters
 * take effect on the next Advance, save that a blend can be read as soon as its float is set. One
 * test folds four seconds of poses into a single number to catch a change in the last bit.
 */
#include "engine/animation/AnimationPlayback.h"

#include "engine/storage/Json.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <map>

namespace Reelmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Indices into the joints of the skeleton that Play builds, where root comes first as 0. They must
// follow that order.
constexpr int Left = 1, Right = 2;

// In "low" both joints rise by 1, the right one by mirroring. "high" lifts the left by 5, has no
// track for the right, and lists End before Mid although Mid comes sooner. "swing" turns the left
// joint by half time and the right half a second later. The last two are broken: key times that
// run backwards, and a joint the rig lacks.
const std::map<std::string, std::string> Clips = {
    {"low", R"({"length": 1, "loop": true, "tracks": {"left": {"move": [0, 1, 0]}, "right": {"mirror": "left"}}})"},
    {"high", R"({"length": 1, "tracks": {"left": {"move": [0, 5, 0]}}, "events": {"End": 1, "Mid": 0.5}})"},
    {"swing", R"({"length": 1, "loop": true, "events": {"Step": 0.5}, "tracks": {
        "left": {"turn": [[0, 0, 0, 0], [0.5, 0, 0, -90]]}, "right": {"mirror": "left", "delay": 0.5}}})"},
    {"backwards", R"({"length": 1, "tracks": {"left": {"move": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}}})"},
    {"legless", R"({"length": 1, "tracks": {"leg": {}}})"},
};

// The text goes between the braces of "layers" as it stands, so it must be a list of named layers.
// A and B are the parameters declared; any other name is an error.
AnimationPlayback Play(const std::string& layers)
{
    const auto skeleton = JsonNode::Parse(R"({"joints": {"root": {"at": 0},
        "left": {"parent": "root", "at": [-1, 0, 0]}, "right": {"parent": "root", "at": [1, 0, 0]}}})",
                                          "skeleton");
    const auto graph = JsonNode::Parse(R"({"parameters": ["A", "B"], "layers": {)" + layers + "}}", "graph");
    const Skeleton rig = Skeleton::Parse(skeleton);
    const auto clips = [&](const std::string& name) {
        return std::make_shared<const AnimationClip>(AnimationClip::Parse(JsonNode::Parse(Clips.at(name), name), rig));
    };
    return AnimationPlayback(std::make_shared<AnimationGraph>(AnimationGraph::Parse(graph, rig, clips)));
}

// Of a point one metre further out than the joint.
float Height(const AnimationPlayback& playback, int joint)
{
    // The joint matrix carries points from the rest pose. For the left joint the point is (-2, 0,
    // 0): a quarter turn about the joint at (-1, 0, 0) lifts it to 1, while one about the root
    // would lift it to 2.
    return TransformPoint(playback.JointMatrix(joint), playback.Rig().joints[joint].position * 2.f).y;
}

TEST(AnimationPlayback, JointsTurnAboutThemselvesAndMirrorsFollowLater)
{
    auto playback = Play(R"("Main": {"states": {"Swing": {"clip": "swing"}}})");
    playback.Advance(0.5f);
    // At 0.5 s the left joint is at its turned key, and the right, half a second behind, is still
    // at rest. After another half second the loop has swapped them.
    EXPECT_NEAR(Height(playback, Left), 1, 1e-4);
    EXPECT_NEAR(Height(playback, Right), 0, 1e-4);
    playback.Advance(0.5f);
    EXPECT_NEAR(Height(playback, Left), 0, 1e-4);
    EXPECT_NEAR(Height(playback, Right), 1, 1e-4);
}

TEST(AnimationPlayback, ALayerFadesOverOnlyItsOwnJointsAndNeverJumps)
{
    auto playback = Play(R"("Base": {"states": {"Low": {"clip": "low"}}},
        "Top": {"states": {"Off": {}, "High": {"clip": "high"}},
                "transitions": [{"to": "High", "when": {"A": true}, "fade": 0.4}, {"to": "Off", "fade": 0.4}]})");
    // Speed 0 does not hold up fades: the 0.2 s below still count in full.
    playback.SetSpeed(0);
    playback.SetBool("A", true);
    // Advancing by 0 takes the transition without spending time on it. The next 0.2 s are then
    // half of the 0.4 s fade, so the left joint is midway between 1 and 5, at 3. The right stays
    // at the base layer's 1, since "high" does not move it.
    playback.Advance(0);
    playback.Advance(0.2f);
    EXPECT_NEAR(Height(playback, Left), 3, 1e-4);
    EXPECT_NEAR(Height(playback, Right), 1, 1e-4);

    // The way back starts from the mixed pose at 3. Starting from the full "high" pose would make
    // the joint jump to 5.
    playback.SetBool("A", false);
    playback.Advance(0);
    EXPECT_NEAR(Height(playback, Left), 3, 1e-4) << "an interrupted fade goes on from where it was";
    playback.Advance(0.4f);
    EXPECT_NEAR(Height(playback, Left), 1, 1e-4);
}

TEST(AnimationPlayback, ABlendFollowsADampedFloatAtAnyFrameRate)
{
    for (const int frames : {1, 12}) {
        auto playback = Play(R"("Main": {"states": {"Mix": {"blend": "A", "clips": {"high": 2, "low": 0}}}})");
        // The damping time equals the total time, 0.2 s, so the float covers 1 - 1/e, or 0.632, of
        // the way to 2 whether in one step or twelve. Heights run from 1 for "low" to 5 for
        // "high", which gives about 3.53. The clips are listed with the higher threshold first, so
        // their order in the data must not matter.
        for (int frame = 0; frame < frames; ++frame)
            playback.SetFloat("A", 2, 0.2f, 0.2f / float(frames));
        EXPECT_NEAR(Height(playback, Left), 1 + 4 * 0.632f, 0.01);
    }
}

TEST(AnimationPlayback, ALongFrameRaisesEveryEventOnce)
{
    auto playback = Play(R"("Main": {"states": {"High": {"clip": "high"}, "Swing": {"clip": "swing", "speed": 2}},
                                     "transitions": [{"from": ["High"], "to": "Swing", "after": 1}]})");
    // High ends after 1 s, and the 2 s left over are not spent in Swing, or Step would show up
    // here. Events come in order of time, not in the order the clip lists them.
    EXPECT_THAT(playback.Advance(3), ElementsAre("Mid", "End"));
    // At speed 2 this is 1.5 s of the clip, which passes Step at 0.5 and again at 1.5. The second
    // falls right on the end of the frame, and the next call must not raise it again.
    EXPECT_THAT(playback.Advance(0.75f), ElementsAre("Step", "Step"));
    EXPECT_THAT(playback.Advance(0.1f), IsEmpty());
}

TEST(AnimationPlayback, TriggersActInOrderAndAreNotKept)
{
    auto playback = Play(R"("Main": {"states": {"One": {}, "Two": {}, "Three": {}}, "transitions": [
        {"from": ["One"], "to": "Two", "on": "A"}, {"from": ["Two"], "to": "Three", "on": "B"},
        {"from": ["Three"], "to": "One", "on": "A"}]})");
    const auto fire = [&](std::initializer_list<AnimationParameter> triggers) {
        for (const auto trigger : triggers)
            playback.SetTrigger(trigger);
        playback.Advance(0.1f);
        return playback.StateName("Main");
    };
    // B comes first, but One has no way out on it, so it is lost. A then leads to Two, and the
    // empty call that follows shows that B was not saved up for Two.
    EXPECT_EQ(fire({"B", "A"}), "Two");
    EXPECT_EQ(fire({}), "Two");
    // From Two both triggers act within a single Advance: B leads to Three, then A to One. In the
    // other order A would find no way out of Two.
    EXPECT_EQ(fire({"B", "A"}), "One");
    playback.SetTrigger("A");
    playback.ResetTrigger("A");
    EXPECT_EQ(fire({}), "One");
    EXPECT_THROW(playback.SetTrigger("C"), std::invalid_argument);
}

// A state left by several ways, some written for it and some for every state, checks each on its own conditions.
TEST(AnimationPlayback, EachWayOutWaitsForItsOwnConditions)
{
    auto playback = Play(R"("Main": {"states": {"One": {}, "Two": {}, "Three": {}}, "transitions": [
        {"from": ["One"], "to": "Two", "when": {"A": true, "B": false}}, {"to": "Three", "when": {"B": true}},
        {"from": ["Three"], "to": "One", "when": {"A": false, "B": false}}]})");
    const auto set = [&](bool a, bool b) {
        playback.SetBool("A", a);
        playback.SetBool("B", b);
        playback.Advance(0.1f);
        return playback.StateName("Main");
    };
    EXPECT_EQ(set(false, true), "Three");
    // Three's own way out needs both parameters false. B has dropped but A is now true, so the
    // state holds until the next call.
    EXPECT_EQ(set(true, false), "Three");
    EXPECT_EQ(set(false, false), "One");
    EXPECT_EQ(set(true, false), "Two");
    // Two has no way out of its own, so it leaves by the one written for every state.
    EXPECT_EQ(set(true, true), "Three");
}

// Fades, a cut, blends, loops, a clip held at its end and a mirror, over four seconds at 30 frames a second. The
// figure was taken from the pose as it was worked out before, joint by joint from the root: a pose that
// comes out different in even the last bit of one number changes every picture of a person.
TEST(AnimationPlayback, PosesComeOutTheSameToTheBit)
{
    auto playback = Play(R"("Base": {"states": {"Mix": {"blend": "B", "clips": {"low": 0, "swing": 1, "high": 2}},
                                                "Still": {"clip": "swing", "speed": 1.5}},
                                     "transitions": [{"to": "Still", "when": {"A": true}, "fade": 0},
                                                     {"to": "Mix", "fade": 0.25}]},
                            "Top": {"states": {"Off": {}, "High": {"clip": "high"}},
                                    "transitions": [{"from": ["Off"], "to": "High", "on": "A", "fade": 0.4},
                                                    {"from": ["High"], "to": "Off", "on": "B", "fade": 0},
                                                    {"from": ["High"], "to": "Off", "after": 1, "fade": 0.2}]})");
    // Folds the numbers in one after another, so the order of frames, joints, columns and rows is
    // part of the result. Bits are taken as they are: even 0 and -0 differ.
    std::uint64_t bits = 14695981039346656037ULL;
    for (int frame = 0; frame < 120; ++frame) {
        // The division is of whole numbers: the target is 0, 1 and 2 for 40 frames each, and the
        // damping glides between them.
        playback.SetFloat("B", float(frame / 40), 0.3f, 1 / 30.f);
        // True in frames 31 to 49 and 81 to 99, which cuts to Still and fades back to Mix twice.
        playback.SetBool("A", frame % 50 > 30);
        // Fires in frames 7, 42, 77 and 112, and B in 17 and 87. High is thus cut short ten frames
        // after 7 and 77, while the start at 42 runs its full second and fades out.
        if (frame % 35 == 7)
            playback.SetTrigger("A");
        if (frame % 70 == 17)
            playback.SetTrigger("B");
        playback.Advance(1 / 30.f);
        std::array<Mat4, 3> palette;
        playback.FillPalette(palette);
        for (const Mat4& matrix : palette)
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row)
                    bits = (bits ^ std::bit_cast<std::uint32_t>(matrix[column][row])) * 1099511628211ULL;
        // Asking for one joint must give exactly what filling the whole palette gives.
        EXPECT_EQ(playback.JointMatrix(Right), palette[Right]) << "frame " << frame;
    }
    EXPECT_EQ(bits, 7197429178271106840U);
}

TEST(AnimationPlayback, BrokenDataNamesItsPlace)
{
    // Each pair is the body of layer Main and a piece of the message it must raise. Positions
    // count from 0: in "backwards" the second key, at 0.2, lies before the first, at 0.5, so
    // move[1] is named. A layer without states is refused too.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"states": {"S": {"clip": "backwards"}}})", "backwards: tracks.left.move[1]"},
        {R"({"states": {"S": {"clip": "legless"}}})", "unknown joint \"leg\""},
        {R"({"states": {"S": {}}, "transitions": [{"to": "T"}]})", "unknown state \"T\""},
        {R"({"states": {"S": {}}, "transitions": [{"to": "S", "on": "C"}]})", "unknown parameter \"C\""},
        {R"({"states": {}})", "layers.Main"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { Play("\"Main\": " + broken.first); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(broken.second)));
}

} // namespace
} // namespace Reelmoor
