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

} // namespace
} // namespace Reelmoor
