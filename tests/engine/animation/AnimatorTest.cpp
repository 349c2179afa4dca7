#include "engine/animation/Animator.h"

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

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

} // namespace
} // namespace Reelmoor
