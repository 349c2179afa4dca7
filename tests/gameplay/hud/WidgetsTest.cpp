#include "engine/render/effects/ParticleSystem.h"
#include "gameplay/effects/Effect.h"
#include "gameplay/hud/widgets/Text3d.h"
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
    for (int tick = 0; tick < 8; ++tick) {
        text.OnTickableUpdated(0.3f);
        seen += text.loadingTxt->Text();
    }
    EXPECT_EQ(seen, "AAABBCCA");
}

TEST_F(Widgets, AnEffectStopsAndThenLeavesItsParent)
{
    SceneObject& sparks = SceneObject::Create("Holder").AddChild("Sparks", [](SceneObject& object) {
        auto& effect = object.Add<Effect>();
        effect.particleSystem = object.Add<ParticleSystem>();
        effect.particleSystem->settings.loop = true;
        effect.waitToDestroyTime = 2;
        effect.seftDestroy = true;
    });
    RunSeconds(1.9f);
    EXPECT_TRUE(sparks.Get<ParticleSystem>().IsPlaying());
    RunSeconds(0.4f);
    EXPECT_FALSE(sparks.Get<ParticleSystem>().IsPlaying());
    EXPECT_NE(sparks.Parent(), nullptr);
    RunSeconds(0.4f);
    EXPECT_EQ(sparks.Parent(), nullptr);
}

} // namespace
} // namespace Reelmoor
