/*
 * Fills the pool with templates, each a name paired with a function that builds the object.
 * AddFishingTemplates walks the rod and fish tables and makes a template for each entry. A rod's
 * builder calls AddBait to hang the bait under the rod, and baits and fish both get their body
 * from AddRestingBody. A builder can run long after the call that made it has returned, so the
 * builders capture what they need by value.
 */
#include "gameplay/fishing/FishingTemplates.h"

#include "art/effects/Effects.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelObject.h"
#include "art/theme/Theme.h"
#include "data/GameData.h"
#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "gameplay/Pool.h"
#include "gameplay/camera/CameraFishLegend.h"
#include "gameplay/effects/Effect.h"
#include "gameplay/fishing/Bobber.h"
#include "gameplay/fishing/CircleEffect.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/fishing/TextEffect.h"

namespace Reelmoor {
namespace {

// Decides a rod's layer, the mass of its bait and whether its renderers get the bots' draw
// distance.
enum class Angler { Player, Bot };

// Masses turn the impulses into distances: from a pier, a cast goes about 13 m at most,
// and a bot's catch comes down near the bot.
constexpr float playerBaitMass = 1.5f, botBaitMass = 2.9f, fishMass = 1.25f;
constexpr float botRodDrawDistance = 60;

// The body starts kinematic, so gravity and impulses don't move it until other code releases it.
// With rotation frozen, a collision cannot make it tumble after that.
Rigidbody& AddRestingBody(SceneObject& object, int layer, float mass)
{
    object.SetLayer(layer);
    auto& body = object.Add<Rigidbody>();
    body.mass = mass;
    body.continuous = body.freezeRotation = true;
    body.SetKinematic(true);
    return body;
}

// The rod must already have its children "tip" and "Bobber", which are looked up here by name, so
// RodTemplate calls this after the model is attached and the rod initialized.
Bait& AddBait(FishingRod& rod, Angler angler)
{
    SceneObject& object = rod.Object().AddChild("Bait");
    auto& bait = object.Add<Bait>();
    bait._isBot = angler == Angler::Bot;
    bait._fishingRod = rod;
    bait._rootTrans = rod.Object();
    bait._ropTip = rod.Object().FindChild("tip");
    // The same impulse gives a bot's bait about half the speed of a player's: 1.5 / 2.9 = 0.52.
    bait._rb = AddRestingBody(object, layers::Bait, bait._isBot ? botBaitMass : playerBaitMass);
    object.Add<SphereCollider>().radius = 0.1f;
    bait._line = object.Add<LineRenderer>();
    bait._line->width = 0.03f;
    bait._line->material.glow = 1;
    bait._FxBait = effects::AddTo(object.AddChild("_FxBait"), effects::BobberRipples).Object();

    SceneObject& look = object.AddChild("Float");
    AttachModel(look, "parts/Bobber").material.glow = 0.35f;
    bait.bobber = look.Add<Bobber>();
    bait.bobber->stowed = rod.Object().FindChild("Bobber");
    bait.bobber->splash = effects::AddTo(object.AddChild("Splash"), effects::WaterSplash, false);
    // Comes last, when the body, the line, the effects and the bobber have all been assigned.
    bait.ResetState();
    return bait;
}

Template RodTemplate(FishingRodType type, Angler angler)
{
    return {std::string(EnumName(type)), [type, angler](SceneObject& object) {
                object.SetLayer(angler == Angler::Bot ? layers::Bot : layers::Player);
                AttachModel(object, ModelOf(type));
                auto& rod = object.Add<FishingRod>();
                rod.Initialize(type, Tables().fishingRodConfig.GetFishingRodInformation(int(type)));
                rod._bait = AddBait(rod, angler);
                // Has to follow AddBait, so that the renderers under the bait get the limit along
                // with the rod's own.
                if (angler == Angler::Bot)
                    for (Renderer* renderer : object.FindAllInChildren<Renderer>())
                        renderer->drawDistance = botRodDrawDistance;
            }};
}

void BuildFish(SceneObject& object, FishType type)
{
    auto& fish = object.Add<Fish>();
    fish._rb = AddRestingBody(object, layers::Fish, fishMass);
    SceneObject& model = object.AddChild("Model");
    model.Add<MeshRenderer>(WholeMesh(ModelOf(type)));
    auto& ball = model.Add<SphereCollider>();
    fish._col = ball;
    // The ball reaches as far down as the fish does, within limits: a lowest point of -0.35 gives
    // a radius of 0.35, one of -1.1 is cut to 0.6, and one at or above the origin still gets 0.2.
    ball.radius = std::clamp(-fish.Extent().min.y, 0.2f, 0.6f);
    ball.SetTrigger(true);
    fish._trailEffect = effects::AddTo(object.AddChild("Trail"), effects::FishTrail).Object();
    fish.splash = effects::AddTo(object.AddChild("Splash"), effects::WaterSplash, false);
}

Template RatingTemplate(std::string word, Color color, float size)
{
    return {"TextEffect", [=](SceneObject& object) {
                theme::Node(object).Size({700, 160}).Label(word, theme::text::Huge).FontSize(size).Tint(color);
                object.Add<TextEffect>();
            }};
}

void BuildTapRing(SceneObject& object)
{
    object.Add<CircleEffect>()._circle = theme::Node(object).Icon("icons/ring", 260);
}

// The name is a copy, but the builder keeps only a view of the recipe, so the characters behind it
// must live as long as the template. Pass a constant, not a temporary string.
Template EffectTemplate(std::string_view recipe)
{
    return {std::string(recipe), [recipe](SceneObject& object) { effects::AddTo(object, recipe, false); }};
}

} // namespace

void AddFishingTemplates(Pool& pool)
{
    // Each rod yields two templates: the player's is found by id, while the bots' are a plain list
    // in the order of the table.
    for (const auto& [id, rod] : Tables().fishingRodConfig._fishingRodData) {
        pool.fishingRodData[id] = RodTemplate(rod.type, Angler::Player);
        pool.botRod.push_back(RodTemplate(rod.type, Angler::Bot));
    }
    for (const auto& [island, table] : Tables().fishConfig._fishMapData)
        for (const auto& [id, record] : table.fishData)
            pool.fishData[island].fishs[id] = {std::string(EnumName(record.type)),
                                               [type = record.type](SceneObject& object) { BuildFish(object, type); }};
    // These three wait until the loop above has filled fishData for every island.
    pool.ConvertFishList();
    pool.ConvertFishList2();
    pool.SetFishType();

    // By luck band, which counts from 1.
    pool._textEffects = {{},
                         RatingTemplate("Weak...", Color::Rgb(0xD5DEEA), 72),
                         RatingTemplate("Okay", colors::White, 80),
                         RatingTemplate("Good!", theme::Good, 90),
                         RatingTemplate("Great!", Color::Rgb(0xFFA63D), 104),
                         RatingTemplate("Perfect!", theme::Gold, 120)};
    pool.circleEffect = {"CircleEffect", BuildTapRing};
    pool.target = {"Target", [](SceneObject& object) { object.Add<Target>(); }};
    pool.vfxWater = EffectTemplate(effects::MythicSplash);
    // Unlike vfxWater, the burst carries an Effect set to destroy itself. Its destroy time is the
    // length of the CameraFishLegend shot, so a change to the shot carries over to the burst.
    pool.vfxExplosion = {std::string(effects::MythicBurst), [](SceneObject& object) {
                             constexpr float longestLife = 1.3f; // of the burst's sparks
                             auto& burst = object.Add<Effect>();
                             burst.particleSystem = effects::AddTo(object, effects::MythicBurst, false);
                             burst.seftDestroy = true;
                             burst.waitToDestroyTime = CameraFishLegend::lengthSeconds;
                             burst.waitToStopTime = longestLife;
                         }};
}

} // namespace Reelmoor
