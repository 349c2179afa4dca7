/*
 * Takes the player from throwing a boat to boarding and leaving it. OnThrow marks the throw and
 * OnThrow2 replaces the old boat with a new one. SetBoatAtHand keeps the boat in _boatController
 * and shows or hides the prompt, UsedBoat boards that boat, and SetBoatIsJump undoes the boarding.
 * While aboard, the body stays at swimming height, the figure stands raised on a deck object, and
 * the boat follows the body.
 */
#include "gameplay/player/Player.h"

#include "art/terrain/SeaLevel.h"
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/SceneContract.h"
#include "data/events/GameplayEvents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/boats/UIDriveBoat.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/sound/SoundManager.h"

namespace Reelmoor {

void Player::OnThrow()
{
    if (isThrowing || GetInBoat())
        return;
    PlaySound(MusicSoundType::Jump);
    isThrowing = true;
}

void Player::OnThrow2()
{
    constexpr float handOverSeconds = 0.01f;
    const BoatType type = Profile().boatType;
    // The player may have boarded the last boat while the throw was under way.
    if (type == BoatType::Default || _isOnBoat)
        return;
    Controller().DestroyBoat();
    // The type is captured now, while the throw point and the direction are read when the delay
    // ends, so the boat leaves from where the hand is then.
    tween::Delay(this, handOverSeconds, [this, type] {
        BoatController* boat = ThePool().InstantiateBoat(type, _throwPoint->Position());
        boat->SetInfo(Object().Forward());
        Controller().boatPlayerSpawn = boat;
    });
}

void Player::SetBoatAtHand(BoatController* boat)
{
    if (_boatController)
        _boatController->SetOutline(false);
    _boatController = boat;
    if (boat)
        UI().driveBoat->Show();
    else
        UI().driveBoat->Hide();
}

void Player::UsedBoat()
{
    if (!GetInBoat()) {
        Log::Info("Boat controller is null");
        return;
    }
    BoatController& boat = *_boatController;
    boat.SetOutline(false);
    EnterBoat();
    boat.SetRider(this);
    // The body goes to the boat before the next tick, since the boat now copies the rider's
    // position and would otherwise jump to the player.
    Object().SetPosition(Flattened(boat._centerPoint->Position()) + axis::Up * SwimLevel);
    rb->SetVelocity({});
    ActiveBoatBox(boat._boatType);
    FollowPlayer::Instance()->CameraCollider().SetDistancePlayerMax(CameraCollider::OnBoatDistance);
    LeaveWater();
}

void Player::SetBoatIsJump()
{
    if (!GetInBoat()) {
        Log::Warning("Boat controller is null");
        return;
    }
    // Keep this reference: SetBoatAtHand(nullptr) clears _boatController, and OverTheSide still
    // needs the boat afterwards.
    BoatController& boat = *_boatController;
    ExitBoat();
    boat.SetRider(nullptr);
    SetBoatAtHand(nullptr);
    // The body joins the figure on the deck, and jumps or drops from there, over the side: from the middle, a
    // swimmer would come up inside the hull.
    Object().SetPosition(figure->Position() + OverTheSide(boat));
    // Must follow the move above, because it puts the figure back at the body's origin and the
    // deck position would be lost.
    DisiableAllBoat();
    FollowPlayer::Instance()->CameraCollider().SetDistancePlayerMax(CameraCollider::OnFootDistance);
    playerConfig.speed = Tables().gameConfig.normalSpeed;
}

Vec3 Player::OverTheSide(const BoatController& boat) const
{
    constexpr float clearance = 0.6f; // the swimmer's own width
    const LayerMask solid = MaskOf(layers::Default, layers::Obstacle, layers::Wall);
    // Gone home, say: the boat is somewhere else.
    if (glm::distance(Flattened(Object().Position()), Flattened(boat.Object().Position())) > boat.beam)
        return {};
    // With a beam of 2 this is 1 + 0.6 = 1.6 metres. The right side is tried first, then the left;
    // if both are blocked, the zero offset leaves the body where the figure stood.
    const float step = boat.beam / 2 + clearance;
    for (const Vec3 side : {Object().Right(), -Object().Right()})
        if (!physics::Raycast(figure->Position(), side, step, solid))
            return side * step;
    return {};
}

void Player::EnterBoat()
{
    _isOnBoat = true;
    Raise(BoatStateChangedEvent{.IsOnBoat = true});
}

void Player::ExitBoat()
{
    _isOnBoat = false;
    Raise(BoatStateChangedEvent{.IsOnBoat = false});
}

void Player::ActiveBoatBox(BoatType type)
{
    DisiableAllBoat();
    // The type's number is the index, so the order of boatBoxs must match BoatType.
    SceneObject& deck = *boatBoxs.at(std::size_t(type));
    // The body is at SwimLevel and the boat at SeaLevel, so the difference is added: a centre
    // point 0.5 above the boat's origin puts the deck at SeaLevel + 0.5.
    if (GetInBoat())
        deck.SetLocalPosition(axis::Up * (SeaLevel - SwimLevel) + _boatController->_centerPoint->LocalPosition());
    deck.SetActive(true);
    figure->SetLocalPosition(deck.LocalPosition());
}

void Player::DisiableAllBoat()
{
    for (SceneObject* deck : boatBoxs)
        deck->SetActive(false);
    figure->SetLocalPosition({});
}

} // namespace Reelmoor
