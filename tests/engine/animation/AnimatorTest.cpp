#include "engine/animation/Animator.h"

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <bit>
#include <set>

namespace Reelmoor {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, ASocketFollowsItsJointWithNothingDrawn)
{
    auto& animator = Spawn<Animator>("person/player");
    const SceneObject& hand = animator.Socket("RodHand");
    animator.SetTrigger("Fishing");
    RunSeconds(0.33);
    EXPECT_LT(hand.Up().z, -0.5f) << "wound up";
    RunSeconds(0.3);
    EXPECT_GT(hand.Up().z, 0.9f) << "thrown";
    EXPECT_GT(hand.Position().z, 0.5f);
}

// The sockets pose only the joints they hang from, and must land exactly where the drawn pose has them.
TEST_F(AnimatorTest, ASocketSitsExactlyWhereTheDrawnPosePutsItsJoint)
{
    auto& animator = Spawn<Animator>("person/player");
    const SceneObject& hand = animator.Socket("RodHand");
    const Skeleton::Socket& socket = *animator.Rig().FindSocket("RodHand");
    std::vector<Mat4> palette(animator.Rig().joints.size());
    const auto follow = [&](double seconds) {
        for (int frame = 0; frame < int(seconds / FrameSeconds); ++frame) {
            RunFrames();
            animator.FillPalette(palette);
            ASSERT_EQ(hand.LocalPosition(), TransformPoint(palette[socket.joint], socket.position)) << frame;
            ASSERT_EQ(palette[socket.joint], animator.JointMatrix(socket.joint)) << frame;
        }
    };
    animator.SetBool("IsMove", true);
    animator.SetTrigger("Fishing");
    follow(0.4);
    animator.SetBool("IsMove", false);
    animator.SetFloat("Blend_Idle", 1);
    animator.SetBool("IsFishCalf", true);
    follow(0.3);
    animator.SetTrigger("FishingEnd");
    animator.SetBool("IsSwimmingIdle", true);
    follow(0.5);
}

TEST_F(AnimatorTest, AnAnimatorKeepsItsPlaceWhileItIsDisabledOrItsObjectAsleep)
{
    auto& animator = Spawn<Animator>("person/player");
    auto& gone = Spawn<Animator>("person/player");
    std::vector<std::string_view> events;
    animator.onEvent.Add(this, [&](std::string_view event) { events.push_back(event); });
    animator.SetTrigger("Fishing");
    RunFrames();
    animator.SetEnabled(false);
    gone.Object().Destroy();
    RunSeconds(1);
    animator.SetEnabled(true);
    animator.Object().SetActive(false);
    RunSeconds(1);
    EXPECT_THAT(events, testing::IsEmpty());
    animator.Object().SetActive(true);
    RunSeconds(0.6);
    EXPECT_THAT(events, testing::ElementsAre("Casting"));
}

TEST_F(AnimatorTest, AModelThatTakesOverRaisesThePendingEventOnce)
{
    auto& boy = Spawn<Animator>("person/player");
    auto& girl = Spawn<Animator>("person/player");
    std::vector<std::string_view> events;
    for (Animator* animator : {&boy, &girl})
        animator->onEvent.Add(this, [&](std::string_view event) { events.push_back(event); });

    boy.SetTrigger("Fishing");
    RunSeconds(0.3);
    boy.Object().SetActive(false);
    girl.TakeOver(boy);
    RunSeconds(0.3);
    EXPECT_THAT(events, testing::ElementsAre("Casting"));
}

// People who play one clip in different graphs read one copy of its frames.
TEST_F(AnimatorTest, TheGraphsOfARigShareTheirClips)
{
    const auto idleOf = [](std::string_view graph) {
        for (const auto& layer : AnimationGraph::Load(graph)->layers)
            if (layer.name == "Ground")
                return layer.states.front().motions.front().clip;
        return std::shared_ptr<const AnimationClip>();
    };
    ASSERT_NE(idleOf("person/bot"), nullptr);
    EXPECT_EQ(idleOf("person/bot"), idleOf("person/npc"));
}

// Every clip of the people's rig, read at moments between its frames and past its end, joint by joint. The
// figure was taken from the clips as they were read before their frames were laid out moment by moment: a
// sample that differs in the last bit of one number changes every picture of a person.
TEST_F(AnimatorTest, EveryClipOfTheRigSamplesTheSameToTheBit)
{
    std::set<const AnimationClip*> clips;
    const auto graph = AnimationGraph::Load("person/player");
    for (const std::string_view name : {"person/player", "person/bot", "person/npc"})
        for (const auto& layer : AnimationGraph::Load(name)->layers)
            for (const auto& state : layer.states)
                for (const auto& motion : state.motions)
                    clips.insert(motion.clip.get());
    ASSERT_GT(clips.size(), 10u);

    // Summed clip by clip, so that the figure does not hang on where the clips lie.
    std::uint64_t sum = 0;
    const JointPose beneath{Vec3(0.5f), AngleAxis(30.f, axis::Up), Vec3(2)};
    for (const AnimationClip* clip : clips) {
        std::uint64_t bits = 14695981039346656037ULL;
        const auto mix = [&](float value) { bits = (bits ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ULL; };
        for (int joint = 0; joint < int(graph->skeleton.joints.size()); ++joint)
            for (int step = 0; step <= 60; ++step) {
                const JointPose pose = clip->Sample(joint, clip->Length() * float(step) / 47, beneath);
                for (int i = 0; i < 3; ++i) {
                    mix(pose.move[i]);
                    mix(pose.scale[i]);
                }
                for (int i = 0; i < 4; ++i)
                    mix(pose.turn[i]);
            }
        sum += bits;
    }
    EXPECT_EQ(sum, 4614032338821386526U);
}

} // namespace
} // namespace Reelmoor
