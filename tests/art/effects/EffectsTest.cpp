/*
 * Checks particle effects by running frames and then counting particles, reading bounds or
 * counting draw calls. Each test gets a fresh object from the fixture and adds its emitters to it,
 * either from a named recipe or from settings written out in the test.
 */
#include "art/effects/Effects.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Assets.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

class EffectsTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Effect");
};

TEST_F(EffectsTest, APooledSplashPlaysWhereItIsPutAndEndsByItself)
{
    ParticleSystem& splash = effects::AddTo(object, effects::WaterSplash);
    // The second round reuses the same system, so switching the object on again has to restart the
    // splash at the new place.
    for (const Vec3 place : {Vec3(100, 0, 0), Vec3(0, 0, -300)}) {
        object.SetActive(true);
        object.SetPosition(place);
        RunFrames(2);
        EXPECT_TRUE(splash.IsPlaying());
        EXPECT_LT(glm::distance(splash.WorldBounds().Center(), place), 1);
        RunSeconds(2);
        EXPECT_FALSE(splash.IsPlaying());
        object.SetActive(false);
    }
}

TEST_F(EffectsTest, PlayAndStopReachEveryEmitter)
{
    ParticleSystem& marker = effects::AddTo(object, effects::QuestMarker, false);
    const ParticleSystem& child = object.Children().back()->Get<ParticleSystem>();
    RunFrames();
    EXPECT_FALSE(marker.IsPlaying());

    marker.Play();
    RunFrames();
    // A plain Stop ends emission but lets live particles finish, so the child still has some until
    // 2.1 seconds have passed. Live::Clear below removes them at once.
    marker.Stop();
    EXPECT_FALSE(marker.IsPlaying());
    EXPECT_GT(child.ParticleCount(), 0);
    RunSeconds(2.1);
    EXPECT_EQ(child.ParticleCount(), 0);

    marker.Play();
    RunFrames();
    marker.Stop(ParticleSystem::Live::Clear);
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(EffectsTest, AWakeFollowsTravelButNotATeleport)
{
    const auto& wake = object.Add<ParticleSystem>(ParticleSettings{.loop = true, .ratePerMetre = 3});
    // Two steps of one metre at 3 per metre make 6 particles. The jump of 498 metres must add
    // none.
    for (const float x : {0.f, 1.f, 2.f, 500.f}) {
        object.SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(wake.ParticleCount(), 6);
}

// Each dies at the end of its own life, also when one born before it lives longer.
TEST_F(EffectsTest, EachParticleDiesWhenItsOwnLifeEnds)
{
    // The first particle lives from 0 to 1 second, the second from 0.3 to 0.5. The counts are
    // therefore 2 at 0.4, 1 at 0.6 and 0 at 1.1.
    auto& system = object.Add<ParticleSystem>(ParticleSettings{.burst = 1, .life = Vec2(1)});
    RunSeconds(0.3);
    system.settings.life = Vec2(0.2f);
    system.Play();
    RunSeconds(0.1);
    EXPECT_EQ(system.ParticleCount(), 2);
    RunSeconds(0.2);
    EXPECT_EQ(system.ParticleCount(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, AllEffectsShareOneDrawCallAndLeaveTheGamesLuckAlone)
{
    // This is a copy, so it still gives the runtime's next value at the end, provided no effect
    // has drawn from the runtime's generator.
    Generator untouched = runtime->Chance();
    Spawn<Camera>().background = colors::Black;
    object.SetPosition({0, 0, 20});
    for (const std::string& recipe : Assets::List("effects"))
        effects::AddTo(object.AddChild(recipe), recipe);
    RunFrames(10);
    Graphics::Current().Capture();
    EXPECT_EQ(gl::FrameCounters().drawCalls, 1);
    EXPECT_EQ(runtime->Chance().Value(), untouched.Value());
}

} // namespace
} // namespace Reelmoor
