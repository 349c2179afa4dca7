/*
 * Runs tweens, delayed calls and sequences on a plain float and a scene object, and checks values
 * at chosen moments as simulated time passes. Callbacks append words to a string, so one
 * comparison shows which of them ran and in what order. The moments are picked where a step is
 * halfway, finished or at its peak, so changing a duration means working out the expected values
 * again.
 */
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

class TweenTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Object");
    float value = 0;
    std::string story;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    // The range goes a little past both ends, so values outside 0 to 1 must not jump either. A
    // step of 0.001 may change the result by at most 0.02.
    for (const Ease ease : EnumValues<Ease>)
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.02f) << EnumName(ease) << " at " << t;
    // 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndEndsExactly)
{
    const Tween tween =
        tween::Field(this, value, 0.3f, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([this] { story += "done"; });
    // Set after the tween was made but before its delay is over, so it becomes the start. After
    // one second half of the way from 10.3 to 0.3 is done, which gives 5.3.
    value = 10.3f;
    RunSeconds(1);
    EXPECT_NEAR(value, 5.3f, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(story, "done");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleUnlessAsked)
{
    Time::SetScale(0);
    tween::Delay(this, 0.1f, [this] { story += "real "; });
    // Even a delay of zero does not fire while game time stands. The field tween below also runs
    // in game time unless told otherwise.
    tween::Delay(this, 0, [this] { story += "game "; }).InGameTime();
    tween::Field(this, value, 1, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(story, "real ");
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndLoops)
{
    // The joined tween makes the first step last 1 second instead of 0.5, so a pass takes 2
    // seconds and both loops 4. At 1.5 the scale is halfway from 3 back to 1. At 2.75 the second
    // pass has reached 3 and holds it until its first step ends.
    tween::Sequence(this)
        .Append(tween::Scale(this, object, 3, 0.5f))
        .Join(tween::Field(this, value, 1, 1))
        .AppendCallback([this] { story += "tick "; })
        .Append(tween::Scale(this, object, 1, 1).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete([this] { story += "done"; });
    RunSeconds(1.5);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(2)));
    RunSeconds(1.25);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(3)));
    RunSeconds(1.25);
    EXPECT_EQ(story, "tick tick done");
}

TEST_F(TweenTest, YoyosAndPunchesComeBack)
{
    tween::Field(this, value, 1, 0.5f).SetLoops(2, LoopType::Yoyo);
    tween::PunchScale(this, object, Vec3(0.5f), 1, 5, 0.5f);
    RunSeconds(0.1);
    // The punch is at its peak after 0.1 seconds, at 1 + 0.5, and is back at 1 when its second is
    // over.
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.5f)));
    RunSeconds(0.4);
    EXPECT_NEAR(value, 1, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(TweenTest, EveryWayOfStoppingSilencesIt)
{
    // The rounds share the id "named" and the target, so the kills of the third and fourth can
    // also reach the sequence that the second only paused.
    const std::pair<const char*, std::function<void(Tween, SceneObject&, SceneObject&)>> ways[] = {
        {"handle", [](Tween tween, auto&, auto&) { tween.Kill(); }},
        {"pause", [](Tween tween, auto&, auto&) { tween.Pause(); }},
        {"id", [](Tween, auto&, auto&) { tween::KillById("named"); }},
        {"target of a step", [](Tween, auto&, auto& target) { tween::Kill(target); }},
        {"owner", [](Tween, auto& owner, auto&) { tween::KillOwnedBy(owner); }},
        {"owner destroyed", [](Tween, auto& owner, auto&) { owner.Destroy(); }},
    };
    for (const auto& [name, stop] : ways) {
        SceneObject& owner = SceneObject::Create("Owner");
        const Tween tween = tween::Sequence(owner).Append(tween::Move(owner, object, Vec3(9), 1)).SetId("named");
        stop(tween.OnComplete([&] { story += name; }), owner, object);
        // Twice the length of the move, so a sequence still running would complete and add its
        // name.
        RunSeconds(2);
    }
    EXPECT_EQ(story, "");
    EXPECT_EQ(tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, CompletingJumpsToTheEndAndACallbackMayKillItsSequence)
{
    tween::Move(this, object, Vec3(4), 5).OnComplete([this] { story += "moved "; });
    tween::Complete(object);
    EXPECT_THAT(object.Position(), IsNear(Vec3(4)));

    const Tween sequence = tween::Sequence(this);
    // The callback holds its own copy of the handle and kills the sequence while that is running
    // its steps, so the next callback must not follow.
    sequence.AppendCallback([sequence] { sequence.Kill(); }).AppendCallback([this] { story += "too late"; });
    tween::Move(this, object, Vec3(0), 1).OnComplete([this] { story += "target gone"; });
    // Destroying the target ends the tween without its completion callback, although the owner
    // lives on.
    object.Destroy();
    RunSeconds(2);
    EXPECT_EQ(story, "moved ");
}

} // namespace
} // namespace Reelmoor
