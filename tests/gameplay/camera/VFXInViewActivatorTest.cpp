/*
 * Checks that an effect runs while it is in the camera's view and is stopped and empty while it is
 * not.
 */
#include "gameplay/camera/VFXInViewActivator.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using VFXInViewActivatorTest = GameTest;

TEST_F(VFXInViewActivatorTest, AnEffectPlaysOnlyWhileTheCameraSeesIt)
{
    Play("start\ndismiss");
    const SceneObject& eye = Camera::Main()->Object();
    SceneObject& sparkle = SceneObject::Create("Sparkle");
    auto& particles = sparkle.Add<ParticleSystem>();
    // A looping effect does not end by itself, so a stop can be put down to the view. At 20 a
    // second, half a second yields about ten particles.
    particles.settings.loop = true;
    particles.settings.rate = 20;
    sparkle.Add<VFXInViewActivator>();

    const struct {
        float ahead;
        bool isPlaying;
    } cases[] = {{8, true}, {-8, false}, {8, true}};
    for (const auto& [ahead, isPlaying] : cases) {
        sparkle.SetPosition(eye.Position() + eye.Forward() * ahead);
        Play("wait 0.5");
        EXPECT_EQ(particles.IsPlaying(), isPlaying) << ahead;
        EXPECT_EQ(particles.ParticleCount() > 0, isPlaying) << ahead;
    }
}

} // namespace
} // namespace Reelmoor
