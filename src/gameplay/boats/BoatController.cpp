/*
 * Moves a boat through its flight, its time afloat and its end. SetInfo holds it still and small,
 * Launch hands it to the physics, and the first fitting contact leads to Float or Wreck. While
 * IsSpawnStart is set the tick leaves the position to the physics; Float clears it, and from then
 * on the tick places the boat.
 */
#include "gameplay/boats/BoatController.h"

#include "art/terrain/SeaLevel.h"
#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {

// The body stays kinematic until Launch runs 0.02 seconds later, and the boarding volume stays off
// until Float. The direction is captured by value because the delay outlives this call.
void BoatController::SetInfo(Vec3 dir)
{
    constexpr float scaleInHand = 0.3f, launchDelay = 0.02f;
    _boatEffect->SetActive(false);
    SetOutline(false);
    IsSpawnStart = true;
    Object().SetLocalScale(scaleInHand);
    Object().SetForward(Flattened(dir));
    _collider->SetEnabled(false);
    _rigidbody->SetKinematic(true);
    _meshCollider->SetConvex(true);
    tween::Delay(this, launchDelay, [this, dir] { Launch(dir); });
}

void BoatController::SetOutline(bool isShown)
{
    if (outLine)
        outLine->SetEnabled(isShown);
}

void BoatController::SetRider(Player* rider)
{
    _player = rider;
    _collider->SetEnabled(!rider);
}

void BoatController::OnTickableUpdated(float dt)
{
    constexpr float buoyancy = 5;
    if (IsSpawnStart)
        return;
    if (_player) {
        Object().SetPosition(Flattened(_player->Object().Position()) + axis::Up * SeaLevel);
        Object().SetRotation(_player->Object().Rotation());
    } else {
        // Closes a share of the remaining gap: at 60 frames a second that is 5/60, about 8 percent
        // a frame. The clamp keeps a frame longer than 0.2 seconds from overshooting the sea
        // level.
        const Vec3 position = Object().Position();
        Object().SetPosition({position.x, Lerp(position.y, SeaLevel, Clamp01(dt * buoyancy)), position.z});
    }
}

void BoatController::OnValidate()
{
    _collider = Object().Get<BoxCollider>();
    _rigidbody = Object().Get<Rigidbody>();
    _meshCollider = Object().FindInChildren<MeshCollider>();
    outLine = Object().FindInChildren<Outline>();
    if (!_centerPoint)
        _centerPoint = Object().Children().at(0);
}

void BoatController::OnCollisionEnter(const Contact& contact)
{
    if (isWrecked)
        return;
    // The water tag is tested first, so water that lies on the Default layer still floats the
    // boat.
    if (contact.tag == tags::WaterSwiming)
        Float();
    else if (contact.layer == layers::Default || contact.layer == layers::Obstacle)
        Wreck();
}

void BoatController::Launch(Vec3 dir)
{
    constexpr float forwardImpulse = 8, upwardImpulse = 20, growSeconds = 0.8f;
    _rigidbody->SetKinematic(false);
    _rigidbody->useGravity = true;
    // A level direction of length 1 gives an impulse of 8 forward and 20 up, a steep lob.
    _rigidbody->AddImpulse(dir * forwardImpulse + axis::Up * upwardImpulse);
    tween::Scale(this, Object(), 1, growSeconds);
}

void BoatController::Float()
{
    _boatEffect->SetActive(true);
    _rigidbody->SetKinematic(true);
    _rigidbody->useGravity = false;
    _collider->SetEnabled(true);
    IsSpawnStart = false;
    PlaySound(MusicSoundType::WaterSplash);
}

void BoatController::Wreck()
{
    constexpr float shrinkSeconds = 0.35f;
    // Set first, so that further contacts during the shrinking cannot start a second removal.
    isWrecked = true;
    _rigidbody->SetKinematic(true);
    _collider->SetEnabled(false);
    _meshCollider->SetEnabled(false);
    // Growing takes 0.8 seconds and may still be running; it must end before the shrinking starts,
    // or both would drive the scale.
    tween::Kill(Object());
    tween::Scale(this, Object(), 0, shrinkSeconds).OnComplete([this] { ThePool().DestroyBoat(_boatType, &Object()); });
    GameplayPanel::ShowHint(*UI().gameplayPanel->boatText);
    PlaySound(MusicSoundType::BoatFait);
}

} // namespace Reelmoor
