/*
 * Turns physics contacts and game events into the player's flags, speed and carried fish. Contacts
 * handle water, islands and boats; the two events start carrying a fish or fishing automatically.
 * A carried fish is spread over isFishCalt, fishTypeCalf and _fishCalf, which have to agree.
 * Choosing one sets the flag and the type at once, the object comes after a short delay, and it is
 * placed in the hand at the end of that frame.
 */
#include "gameplay/player/Player.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/SceneContract.h"
#include "data/events/GameplayEvents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/LuckBar.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/islands/Map.h"
#include "gameplay/player/PlayerAnimator.h"
#include "gameplay/player/PlayerMove.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/collection/UIFishOnMap.h"

namespace Reelmoor {

void Player::SetInfo()
{
    playerFishing->SetInfo();
    DisiableAllBoat();
    isCannotMove = false;
    joystick = UI().joystick;
    playerAnimator->SetIDle();
    FollowPlayer::Instance()->SetTarget(*pointLookAt);
    physics::SetGravity({0, playerConfig.gravity, 0});
    UpdatePlayerName();
}

void Player::UpdatePlayerName()
{
    name->SetText(Profile().PlayerName);
}

void Player::UseJoystick(bool isUse)
{
    if (!joystick)
        return;
    // The stick is let go before it is hidden, so that a held direction does not outlast it.
    joystick->Reset();
    joystick->Object().SetActive(isUse);
}

void Player::Stop()
{
    // The flag blocks new movement, but the body would still drift on with the velocity it has, so
    // that is cleared too.
    isCannotMove = true;
    rb->SetVelocity({});
    playerAnimator->Moving(false);
    playerAnimator->BringFishingRod(true);
}

void Player::Die()
{
    // Only the first call gets through, so the death animation is not triggered twice.
    if (std::exchange(isDie, true))
        return;
    isCannotMove = true;
    playerAnimator->Die();
    playerFishing->LuckBar().Hide();
}

void Player::ResetFishCalt()
{
    // The fish has to go back first: its type is handed to the pool, and the lines below overwrite
    // it with -1.
    DestroyFishCalf();
    isFishCalt = false;
    fishTypeCalf = -1;
    _playerIdleType = PlayerIdleType::Normal;
}

void Player::DestroyFishCalf()
{
    // The reference is cleared as it is read, so a second call finds nothing and cannot return the
    // same fish twice.
    if (const Fish* fish = std::exchange(_fishCalf, nullptr))
        ThePool().DestroyFishCalt2(FishType(fishTypeCalf), &fish->Object());
}

void Player::OnValidate()
{
    rb = Object().Get<Rigidbody>();
    playerAnimator = Object().Get<PlayerAnimator>();
    playerMove = Object().Get<PlayerMove>();
}

void Player::OnEnable()
{
    EventManager::Instance().AddListener(this, &Player::OnSelectFish);
    EventManager::Instance().AddListener(this, &Player::OnAutoFishing);
}

void Player::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void Player::OnCollisionEnter(const Contact& contact)
{
    // Water is tested first and ends the chain even on a boat, so touching it while sailing
    // neither starts a swim nor counts as running aground.
    if (contact.tag == tags::WaterSwiming) {
        if (!_isOnBoat)
            FallInWater();
    } else if (contact.layer == layers::Default && _isOnBoat) {
        SetBoatIsJump(); // run aground
    } else if (contact.layer == layers::Default && !GetInBoat()) {
        playerConfig.speed = Tables().gameConfig.normalSpeed;
    }
}

void Player::OnCollisionExit(const Contact& contact)
{
    if (contact.tag == tags::WaterSwiming)
        LeaveWater();
}

void Player::FallInWater()
{
    isSwimingIdle = isSwiming = true;
    // The carried fish slips from the hand, and the hotbar must not go on showing it held.
    if (Profile().fishType != FishType::Default)
        UI().gameplayPanel->DropHeldFish();
    ResetFishCalt();
    playerConfig.speed = Tables().gameConfig.swimmingSpeed;
    PlaySound(MusicSoundType::WaterSplash);
    splash->Play();
}

void Player::LeaveWater()
{
    const GameConfig& config = Tables().gameConfig;
    // The speed is looked up again instead of scaled back, so going in and out of the water cannot
    // add up to a wrong value. Both conditions are needed, as a boat that is merely near also
    // makes GetInBoat true.
    playerConfig.speed =
        _isOnBoat && GetInBoat() ? config.boatSpeedDict.at(_boatController->_boatType) : config.normalSpeed;
    isSwimingIdle = isSwiming = false;
}

void Player::OnTriggerEnter(const Contact& contact)
{
    if (contact.tag == tags::Map) {
        EnterIsland(*contact.other);
    } else if (contact.tag == tags::Home) {
        Controller().HandleSpecialIsland();
    } else if (contact.tag == tags::StopBoat) {
        _isInStopBoatZone = true;
        if (GetInBoat())
            SetBoatIsJump();
    } else if (auto* boat = contact.other->Find<BoatController>()) {
        boat->SetOutline(true);
    }
}

void Player::OnTriggerStay(const Contact& contact)
{
    // The boat found first stays at hand until its volume is left; a second one overlapping it
    // does not take over.
    if (contact.tag == tags::Boat && !GetInBoat())
        SetBoatAtHand(contact.other->Find<BoatController>());
}

void Player::OnTriggerExit(const Contact& contact)
{
    if (contact.tag == tags::StopBoat)
        _isInStopBoatZone = false;
    // Boarding switches the volume off, which also counts as leaving it.
    else if (contact.tag == tags::Boat && !_isOnBoat)
        SetBoatAtHand(nullptr);
}

void Player::EnterIsland(const SceneObject& volume)
{
    if (const Map* map = volume.Find<Map>()) {
        constexpr float untilBots = 0.1f;
        Controller().HandleMapTrigger(*map);
        tween::Delay(this, untilBots, [] { Controller().SpawnBot(); });
    }
    UI().fishOnMap->Greet();
}

void Player::OnSelectFish(const SelectFishEvent& event)
{
    constexpr float handOverSeconds = 0.01f;
    // The fish in hand is returned while fishTypeCalf still names its type, before the new choice
    // replaces it.
    DestroyFishCalf();
    isFishCalt = true;
    fishTypeCalf = int(event.FishType);
    _playerIdleType = PlayerIdleType::FishCalt;
    // The flags are already set during the wait. If a second fish is chosen meanwhile, both calls
    // read the latest type, and the later call returns the fish of the earlier one.
    tween::Delay(this, handOverSeconds, [this] { TakeFishInHand(); });
}

void Player::TakeFishInHand()
{
    // The fish may have been dropped, or another chosen, since it was asked for.
    DestroyFishCalf();
    if (!isFishCalt)
        return;
    _fishCalf = ThePool().InstantiateFishCalf2(FishType(fishTypeCalf));
    if (!_fishCalf)
        return Log::Error("Fish is null");
    // The collider is off while the fish is carried, so it cannot push against the player.
    _fishCalf->_col->SetEnabled(false);
    StartRoutine(IeSetPositionFish());
    playerFishing->SetDisiableRod();
}

Routine Player::IeSetPositionFish()
{
    co_await EndOfFrame();
    // The fish may have been given back during the wait.
    if (!_fishCalf)
        co_return;
    const GameConfig& config = Tables().gameConfig;
    const FishType type = _fishCalf->Information().type;
    SceneObject& fish = _fishCalf->Object();
    _fishCalf->_isPlayerCalt = true;
    fish.SetParent(_caltPoint);
    // Its belly rests on the hands.
    fish.SetLocalPosition(config.fishDeltaPosition.at(type) - axis::Up * _fishCalf->Extent().min.y);
    fish.SetLocalEulerAngles(config.fishAngleRotate.at(type));
}

void Player::OnAutoFishing(const AutoFishingEvent& event)
{
    if (event.IsAutoFishing)
        StartRoutine(AutoFishing());
}

// Takes one step per frame: bring out the rod if it is not in hand, take over the HUD's setting,
// then cast. That is three waits with the rod away and two with it out.
Routine Player::AutoFishing()
{
    if (!playerFishing->IsBring()) {
        co_await EndOfFrame();
        playerFishing->BringFishingRod();
    }
    co_await EndOfFrame();
    // The HUD has the last word: a step may have stopped it again already.
    playerFishing->SetIsAutoFishing(UI().gameplayPanel->IsAutoFishing());
    co_await EndOfFrame();
    playerFishing->AutoCastFishingRod();
}

} // namespace Reelmoor
