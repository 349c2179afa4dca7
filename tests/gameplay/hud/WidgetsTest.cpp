/*
 * Steps small display components through simulated time without starting the whole game: a cycling
 * text, a pulsing text and a particle effect that cleans up after itself. Each test builds its
 * scene objects by hand and samples them just before and just after the moment something should
 * change. The last one adds a clone pool, to which the spent effect must return.
 */
#include "core/pools/ClonePoolManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "gameplay/effects/Effect.h"
#include "gameplay/hud/widgets/Text3d.h"
#include "gameplay/hud/widgets/TextScaler.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, Text3dShowsItsFirstStringTwiceAndThenCycles)
{
    std::string seen;
    Text3d text;
    text.loadings = {"A", "B", "C"};
    text.loadingTxt = SceneObject::Create("Sign").Add<Label>("A");
    // The text changes on every second tick of 0.3 s. Tick 2 replaces the label's initial A with
    // the list's own A, tick 4 brings B, tick 6 C and tick 8 A again.
    for (int tick = 0; tick < 8; ++tick) {
        text.OnTickableUpdated(0.3f);
        seen += text.loadingTxt->Text();
    }
    EXPECT_EQ(seen, "AAABBCCA");
}

TEST_F(Widgets, APulsingTextSwellsByAFifthEverySecondAndStartsAfreshWhenShown)
{
    SceneObject& text = SceneObject::Create("Text");
    text.Add<TextScaler>();
    // Steps add up to 0.5 s, 1 s and 1.5 s: full size, back to normal, full size again.
    for (const auto& [seconds, scale] : {std::pair(0.5f, 1.2f), {0.5f, 1.f}, {0.5f, 1.2f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(text.LocalScale().x, scale, 0.02f) << seconds;
    }
    // Stops between the extremes, so that a scale of exactly 1 after reactivation can only come
    // from a reset.
    RunSeconds(0.25f);
    text.SetActive(false);
    text.SetActive(true);
    EXPECT_EQ(text.LocalScale(), Vec3(1));
    RunSeconds(0.5f);
    EXPECT_NEAR(text.LocalScale().x, 1.2f, 0.02f);
}

TEST_F(Widgets, AnEffectStopsAndThenLeavesItsParent)
{
    SceneObject& sparks = SceneObject::Create("Holder").AddChild("Sparks", [](SceneObject& object) {
        auto& effect = object.Add<Effect>();
        effect.particleSystem = object.Add<ParticleSystem>();
        // A looping system does not run out by itself, so the stop seen below is the effect's
        // doing.
        effect.particleSystem->settings.loop = true;
        effect.waitToDestroyTime = 2;
        effect.seftDestroy = true;
    });
    RunSeconds(1.9f);
    EXPECT_TRUE(sparks.Get<ParticleSystem>().IsPlaying());
    // At 2.3 s, past the 2 s wait, the particles have stopped but the object still hangs on its
    // parent; by 2.7 s it has let go.
    RunSeconds(0.4f);
    EXPECT_FALSE(sparks.Get<ParticleSystem>().IsPlaying());
    EXPECT_NE(sparks.Parent(), nullptr);
    RunSeconds(0.4f);
    EXPECT_EQ(sparks.Parent(), nullptr);
}

// As the mythic catch's burst is: the cinematic never gives it back.
TEST_F(Widgets, APooledEffectGoesBackToItsPoolOnceSpentAndIsTakenAgain)
{
    Spawn<ClonePoolManager>();
    const Template burst{"Burst", [](SceneObject& object) {
                             auto& effect = object.Add<Effect>();
                             effect.particleSystem = object.Add<ParticleSystem>();
                             effect.waitToDestroyTime = 1;
                             effect.waitToStopTime = 0.5f;
                             effect.seftDestroy = true;
                         }};
    ClonePool& pool = *ClonePoolManager::GetPool(burst, 0, true);
    SceneObject& holder = SceneObject::Create("Holder");
    SceneObject& taken = pool.TakeClone(&holder);
    // The two waits add up to 1 + 0.5 = 1.5 s, so the clone is still out at 1.4 s and back in the
    // pool at 1.6 s.
    RunSeconds(1.4f);
    EXPECT_TRUE(taken.IsActive());
    EXPECT_EQ(pool.Cached(), 0);
    RunSeconds(0.2f);
    EXPECT_FALSE(taken.IsActive());
    EXPECT_EQ(taken.Parent(), nullptr);
    EXPECT_EQ(pool.Cached(), 1);

    // Compares addresses: the pool must hand out the returned clone, not a new one. A second round
    // then has to end with one cached clone, not two.
    EXPECT_EQ(&pool.TakeClone(), &taken);
    RunSeconds(1.6f);
    EXPECT_EQ(pool.Cached(), 1);
    EXPECT_EQ(Logged("twice"), 0);
}

} // namespace
} // namespace Reelmoor
