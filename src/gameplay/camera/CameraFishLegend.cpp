/*
 * Plays a timed cinematic around a caught fish. Play parents this object to the fish and starts
 * Run, which takes over the screen, boils the water in beats, launches the fish in Breach and ends
 * in Finish. Waits and camera moves run in real time, so a change of the game's time scale does
 * not stretch them. Finish undoes what the earlier steps set up, and it also runs when a new Play
 * cuts a running one short.
 */
#include "gameplay/camera/CameraFishLegend.h"

#include "engine/render/VirtualCamera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {
namespace {

constexpr float riseHeight = 50, wideLens = 60, closeLens = 40;

// Where the camera stands, with +z pointing away from the player: out at sea, so that the island is the backdrop.
const Vec3 farView{6, 3.5f, 12}, nearView{2.5f, 1.2f, 7};

} // namespace

void CameraFishLegend::Play(SceneObject& pos)
{
    // Stopping the routine skips its last step, so Finish is called by hand. It must come before
    // `fish` is overwritten, or the earlier fish would never go back to the pool.
    if (IsPlaying()) {
        playing.Stop();
        Finish();
    }
    fish = pos;
    endsAt = Time::RealNow() + lengthSeconds;
    // Noted while the rig is still as the player left it; Finish eases back to this pitch.
    rigPitch = FollowPlayer::Instance()->Object().EulerAngles().x;
    Controller().SetCam(false);
    Object().SetParent(&pos);
    Object().SetLocalPosition({});
    // Flattened, so that the views stay level however much higher or lower the fish is than the
    // player.
    Object().SetForward(Flattened(pos.Position() - ThePlayer().Object().Position()));
    playing = StartRoutine(Run());
}

float CameraFishLegend::SecondsLeft() const
{
    // The waits end on frame boundaries, so the routine can outlast `endsAt` a little; the clamp
    // keeps the result from going negative.
    return IsPlaying() ? std::max(0.f, float(endsAt - Time::RealNow())) : 0;
}

Routine CameraFishLegend::Run()
{
    constexpr int heartbeats = 3;
    // The model stays hidden while the water boils, and Breach shows it. The fish must have a
    // child, since front() on an empty list is undefined.
    fish->Children().front()->SetActive(false);
    _cam->Object().SetLocalPosition(farView);
    _cam->Object().SetActive(true);
    tween::LocalMove(this, _cam->Object(), nearView, boilSeconds).SetEase(Ease::InOutSine).InRealTime();
    splash = ThePool().InstantiateEffect(ThePool().vfxWater);
    burst = ThePool().InstantiateEffect(ThePool().vfxExplosion);
    splash->Object().SetPosition(_posVfxWater->Position());
    burst->Object().SetPosition(_posVfxWater->Position());
    burst->Object().SetEulerAngles({-90, 0, 0});
    burst->Play();

    // The turn ends in this frame, and would bring the controls back.
    co_await EndOfFrame();
    TakeScreen();
    // Three beats share the 2 seconds of boiling, about 0.67 s each, and the splash grows with
    // them: 0.2, 0.4, then 0.6 of full size.
    for (int beat = 1; beat <= heartbeats; ++beat) {
        splash->Object().SetLocalScale(0.2f * float(beat));
        splash->Play();
        PlaySound(MusicSoundType::heart_beat);
        co_await RealSeconds(boilSeconds / heartbeats);
    }

    Breach();
    co_await RealSeconds(riseSeconds);
    // The fish has risen by now, so the burst is moved from the water up to it before it plays
    // again.
    burst->Object().SetPosition(fish->Position());
    burst->Play();
    PlaySound(MusicSoundType::TargetBreak);
    tween::Property(this, *_cam, &VirtualCamera::FieldOfView, &VirtualCamera::SetFieldOfView, closeLens, zoomSeconds)
        .InRealTime();
    co_await RealSeconds(zoomSeconds + holdSeconds);
    Finish();
}

void CameraFishLegend::TakeScreen()
{
    UI().gameplayPanel->HideBehind(*letterbox);
    ThePlayer().UseJoystick(false);
    letterbox->suspense->SetActive(true);
    letterbox->fanfare->SetActive(false);
    letterbox->Show();
}

void CameraFishLegend::Breach()
{
    splash->Object().SetLocalScale(1);
    splash->Play();
    PlaySound(MusicSoundType::WaterSplash);
    letterbox->suspense->SetActive(false);
    letterbox->fanfare->SetActive(true);
    halo->SetActive(true);
    fish->Get<Fish>()._trailEffect->SetActive(true);

    // Nose first out of the water, then levelling off with its flank to the camera.
    SceneObject& model = *fish->Children().front();
    // The fish spins 120 degrees as it rises: with this object at yaw 0, from -45 to 75, while its
    // pitch eases from -85 to -15.
    const float yaw = Object().EulerAngles().y + 75;
    model.SetActive(true);
    model.SetEulerAngles({-85, yaw - 120, 0});
    tween::Rotate(this, model, FromEuler({-15, yaw, 0}), riseSeconds).InRealTime();
    tween::Move(this, *fish, fish->Position() + axis::Up * riseHeight, riseSeconds).SetEase(Ease::Linear).InRealTime();
}

void CameraFishLegend::Finish()
{
    constexpr float settleSeconds = 0.9f;
    // Comes first: the settling tween below has the same owner and would be killed along with the
    // rest.
    tween::KillOwnedBy(this);
    _cam->SetFieldOfView(wideLens);
    _cam->Object().SetActive(false);
    halo->SetActive(false);
    // Let go of the fish before it returns to the pool, or this object would go with it as its
    // child.
    Object().SetParent(nullptr);
    ThePool().DestroyEffect(splash);
    ThePool().DestroyFish(fish->Find<Fish>());

    letterbox->Hide();
    ThePlayer().playerFishing->ShowJoystick();

    // The rig comes back looking down from above, and sinks to where the player had it.
    Controller().SetCam(true);
    SceneObject& rig = FollowPlayer::Instance()->Object();
    // Only the pitch is driven. The yaw is read afresh at each step, so the player can already
    // turn the camera while it settles.
    tween::Value(this, rig.EulerAngles().x, rigPitch, settleSeconds, [rig = Ref<SceneObject>(rig)](float pitch) {
        rig->SetEulerAngles({pitch, rig->EulerAngles().y, 0});
    }).SetEase(Ease::InOutSine);
}

} // namespace Reelmoor
