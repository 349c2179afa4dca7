#include "gameplay/fishing/Bait.h"

#include "art/terrain/SeaLevel.h"
#include "core/utils/TransformExtensions.h"
#include "data/SceneContract.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/Bobber.h"
#include "gameplay/fishing/FightRules.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/fishing/StrengthBar.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {
namespace {

float FlightSeconds(Vec3 from)
{
    const float drop = std::max(from.y - SeaLevel, 0.1f);
    return std::sqrt(2 * drop / std::abs(physics::Gravity().y));
}

// Judged well short of the splash, where the bait is still above the height of a deck.
bool ReachesWater(Vec3 from, Vec3 velocity)
{
    constexpr float share = 0.6f;
    const Vec3 point = from + velocity * FlightSeconds(from) * share;
    return !physics::Raycast(point, -axis::Up, point.y - SeaLevel, MaskOf(layers::Default, layers::Obstacle));
}

} // namespace

void Bait::Push()
{
    Throw(_ropTip->Position(), ThePlayer().Object().Forward() * CastImpulse(ThePlayer().playerFishing->luckForce));
}

// The rod is tilted in the hand, so the way ahead is that of whoever holds it.
void Bait::BotPush()
{
    constexpr float weakest = 10, strongest = 60, step = 8;
    const Vec3 ahead = _rootTrans->Forward();
    // From overhead, because at the first cast the tip is still wherever the walk left it.
    const Vec3 from = _rootTrans->TransformPoint({0, 2.6f, 0.8f});
    // A bot that a crowd has kept back from the edge throws harder, to clear the deck or the beach.
    float impulse = Random::Range(weakest, strongest);
    while (impulse < strongest && !ReachesWater(from, ahead * impulse / _rb->mass))
        impulse = std::min(impulse + step, strongest);
    Throw(from, ahead * impulse);
}

void Bait::Throw(Vec3 from, Vec3 impulse)
{
    constexpr float arcPerMetre = 0.16f;
    _pullTween.Kill();
    ResetState();
    Object().SetPosition(from);
    Object().SetLocalRotation({});
    Object().SetActive(true);
    _line->SetEnabled(true);
    _rb->SetKinematic(false);
    _rb->AddImpulse(impulse);

    const float seconds = FlightSeconds(from);
    bobber->StartFlight(seconds, arcPerMetre * seconds * glm::length(impulse) / _rb->mass);
}

void Bait::OnCollisionEnter(const Contact& contact)
{
    if (restPoint)
        return;
    _rb->SetKinematic(true);
    restPoint = Object().Position();
    if (contact.tag == tags::Water) {
        restPoint->y = SeaLevel;
        Object().SetPosition(*restPoint);
        _FxBait->SetActive(true);
        bobber->SplashDown();
        if (!_isBot)
            PlaySound(MusicSoundType::WaterSplash);
    } else if (!_isBot) {
        MissWater();
    }
}

void Bait::MissWater()
{
    PlayerFishing& fishing = *ThePlayer().playerFishing;
    fishing.CancelFishBiteTween();
    fishing.HandleBaitCollisionFail();
    GameplayPanel::ShowHint(*UI().gameplayPanel->baitText);
}

Fish* Bait::FishBite(int id)
{
    Hook(ThePool().InstantiateFish(id));
    if (!_fish)
        Log::Error("Fish is null khi instantiate ID: {}", id);
    return _fish;
}

void Bait::Hook(Fish* fish)
{
    _fish = fish;
    if (fish)
        TransformExtensions::SeatOn(fish->Object(), Object());
}

void Bait::Pull()
{
    constexpr float delaySeconds = 0.4f, seconds = 0.25f;
    if (_fish)
        _fish->Push();
    ThePlayer().playerFishing->Pull();
    _FxBait->SetActive(false);
    _rb->SetKinematic(true);
    restPoint.reset();
    _pullTween.Kill();
    _pullTween = tween::LocalMove(this, Object(), _ropTip->LocalPosition(), seconds).SetDelay(delaySeconds);
    _pullTween.OnComplete([this] {
        ThePlayer().playerFishing->ResetFishReference();
        ResetState();
    });
}

void Bait::BotPull()
{
    if (_fish)
        return;
    if (Random::Int(0, 3) == 1)
        Hook(ThePool().RandomFishForBot());
    if (_fish)
        _fish->BotPush(*_rootTrans);
    ResetState();
}

void Bait::ResetState()
{
    _fish = nullptr;
    restPoint.reset();
    _rb->SetKinematic(true);
    _FxBait->SetActive(false);
    Object().SetActive(false);
    Object().SetLocalPosition(_ropTip->LocalPosition());
    bobber->Stow();
}

void Bait::InstantKillAndReset()
{
    _pullTween.Kill();
    if (_fish && _fish->Object().IsWithin(Object()))
        _fish->Object().Destroy();
    ResetState();
    Object().SetLocalRotation({});
}

// Late, so that the line starts where the animation has left the tip.
void Bait::LateUpdate()
{
    // It is the rod's child, and must not swing with it.
    if (restPoint) {
        Object().SetPosition(*restPoint);
        Object().SetRotation({});
    }
    std::optional<float> fight;
    if (!_isBot && ThePlayer().playerFishing->IsReeling())
        fight = UI().gameplayPanel->strengthBar->Progress();
    // Read once: the bobber is no ancestor of the tip, and a second look would climb the whole rig again.
    const Vec3 tip = _ropTip->Position();
    bobber->Follow(Object().Position(), tip, fight);
    DrawLine(tip);
}

void Bait::DrawLine(Vec3 from)
{
    constexpr int segments = 14;
    constexpr float sagPerMetre = 0.075f, aboveWater = 0.08f;
    const Vec3 to = bobber->Object().Position();
    const float sag = sagPerMetre * bobber->Slack() * glm::length(Flattened(to - from));
    _line->points.resize(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / segments;
        Vec3& point = _line->points[std::size_t(i)] = Lerp(from, to, t);
        point.y = std::max(point.y - sag * 4 * t * (1 - t), SeaLevel + aboveWater);
    }
}

} // namespace Reelmoor
