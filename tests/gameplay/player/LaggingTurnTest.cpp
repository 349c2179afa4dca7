/*
 * Checks a model that turns after its parent with a delay. The fixture hangs the model under a
 * parent and lets one frame pass; the tests then turn either object and compare the model's world
 * yaw and local rotation, first while it lags and again once it has caught up.
 */
#include "gameplay/player/LaggingTurn.h"

#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

class LaggingTurnTest : public EngineTest {
protected:
    LaggingTurnTest()
    {
        model.Add<LaggingTurn>(14);
        RunFrames();
    }

    float ModelYaw() const { return model.EulerAngles().y; }

    // Must stay declared before the model, which is created from it.
    SceneObject& parent = SceneObject::Create("Bot");
    SceneObject& model = parent.AddChild("Models");
};

TEST_F(LaggingTurnTest, AModelSwingsRoundAfterItsParentAndThenTurnsWithIt)
{
    for (const float yaw : {90.f, 150.f}) {
        const float from = ModelYaw();
        parent.SetEulerAngles({0, yaw, 0});
        RunFrames();
        // One frame after the turn, more than 30 degrees remain but more than 1 has been covered.
        EXPECT_GT(std::abs(DeltaAngle(ModelYaw(), yaw)), 30) << "it lags behind a turn to " << yaw;
        EXPECT_GT(std::abs(DeltaAngle(from, ModelYaw())), 1) << "yet starts to follow";
        RunSeconds(1);
        EXPECT_NEAR(ModelYaw(), yaw, 0.01f);
        // Caught up means no local rotation at all, so the model then turns rigidly with its
        // parent.
        EXPECT_EQ(model.LocalRotation(), Quat());
    }
}

TEST_F(LaggingTurnTest, OnceCaughtUpItStillUndoesATurnMadeByAnythingElse)
{
    RunSeconds(1);
    model.SetLocalEulerAngles({0, 30, 0});
    RunFrames();
    EXPECT_EQ(model.LocalRotation(), Quat());
}

} // namespace
} // namespace Reelmoor
