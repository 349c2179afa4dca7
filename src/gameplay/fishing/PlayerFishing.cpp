/*
 * Runs the player's turn as a small state machine over _isFishing, _isReeling and _idFish.
 * CastFishingRod opens the turn, CastBait throws the bait and starts the bite timer, FishBite
 * picks the fish and starts the fight, and Reel settles it. ResetFishing clears the state, so
 * whatever still needs the fish or the flags has to run before it. With automatic fishing on, an
 * ending also goes on to CompleteTurnAndContinue or its collision twin, which may schedule the
 * next cast.
 */
#include "gameplay/fishing/PlayerFishing.h"

#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FocusCamera.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/fishing/CircleEffect.h"
#include "gameplay/fishing/FightRules.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/fishing/LuckBar.h"
#include "gameplay/fishing/StrengthBar.h"
#include "gameplay/fishing/TextEffect.h"
#include "gameplay/fishing/TextWarning.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerAnimator.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/tracking/TrackingManager.h"

namespace Reelmoor {
namespace {

const char* Word(bool flag)
{
    return flag ? "True" : "False";
}

// A shop or the bag may be open over a turn, and then it is for them to let the player go.
bool IsPlayerHeldByPanel()
{
    return UI().focusCamera->target != nullptr;
}

} // namespace

LuckBar& PlayerFishing::LuckBar() const
{
    return *_luckBar;
}

bool PlayerFishing::HasRodReady() const
{
    return _fishingRod && _isBring && !_player->isDie;
}

// Stricter than the test inside CastFishingRod, which ignores movement and swimming and also lets
// automatic casts through.
bool PlayerFishing::IsCanCast() const
{
    const Player& player = *_player;
    return HasRodReady() && !_isFishing && !_isAutoFishing && !player.isMove && !player.isSwimingIdle && !player.isJump;
}

bool PlayerFishing::IsCanReel() const
{
    return _isReeling && !_isAutoFishing && UI().gameplayPanel->strengthBar->IsCanPress();
}

void PlayerFishing::Update()
{
    if (Input::Current().WasPressed(Key::B) && !UI().IsScreenCovered())
        BringFishingRod();
    if (Input::Current().WasPressed(Key::C) && !UI().IsScreenCovered())
        CastFishingRod();
    if (_isAutoFishing && _player->isMove)
        UI().gameplayPanel->StopAutoFishing();
    // Closing a panel frees the player, also one whose line is out.
    if (_isFishing && !_isAutoFishing)
        _player->isCannotMove = true;

    // From straight behind, the player would hide the bobber or a thrown boat. The camera stays aside between casts.
    CameraCollider& boom = FollowPlayer::Instance()->CameraCollider();
    // When neither branch applies, as with a player who stands still with the rod in hand, the
    // camera keeps the side it had.
    if (_isFishing || _luckBar->Object().IsActive() || _player->isThrowing)
        boom.isOverShoulder = true;
    else if (_player->isMove || !(_isBring || Controller().boatPlayerSpawn))
        boom.isOverShoulder = false;
}

// Only opens the turn and starts the animation; the bait flies when CastBait is called. A
// luckForce under 0.1 counts as no charge and is refused.
void PlayerFishing::CastFishingRod()
{
    constexpr float leastLuckForce = 0.1f;
    if (!HasRodReady() || luckForce < leastLuckForce || _isFishing)
        return;
    // Set at once, so that a second call during the animation is turned away by the test above.
    _isFishing = true;
    UI().gameplayPanel->ThrowBait->SetActive(false);
    _player->playerAnimator->Fishing();
    _player->rb->SetVelocity({});
    if (!_isAutoFishing)
        _player->isCannotMove = true;
    if (const auto band = LuckBand(luckForce))
        ShowLuckBand(*band);
}

void PlayerFishing::ShowLuckBand(int band)
{
    constexpr float rise = 50;
    ThePool().InstantiateTextEffect(band)->Play(rise);
}

void PlayerFishing::CastBait()
{
    constexpr float biteSeconds = 3;
    // The turn may have been cancelled between the cast and the throw.
    if (!_isFishing)
        return;
    PlaySound(MusicSoundType::Cast);
    _fishingRod->Bait().Push();
    // Leaves at most one bite pending, even if this is called twice in a turn.
    CancelFishBiteTween();
    _fishBiteTween = tween::Delay(this, biteSeconds, [this] { FishBite(); });
}

void PlayerFishing::FishBite()
{
    constexpr int tutorialFish = 1;
    Log::Info("[FISH_BITE] Called - IsFishing={}, IsReeling={}", Word(_isFishing), Word(_isReeling));
    if (!HasRodReady() || !_isFishing || _isReeling) {
        Log::Info("[FISH_BITE] Conditions not met - ending turn");
        return CompleteTurnAndContinue();
    }
    _isReeling = true;
    PlaySound(MusicSoundType::FishBite);

    // The tutorial skips the random draw: its fish is fixed and the fight uses the easiest values,
    // whatever the rod and luck.
    if (TutorialManager& tutorial = *Controller().tutorialManager; tutorial.IsTutorialActive()) {
        _idFish = tutorialFish;
        Log::Info("<color=cyan>[TUTORIAL] Cá tutorial xuất hiện - tap 5 lần để hoàn thành!</color>");
        StartFight(ShortestStrengthBar, WeakestPull);
        return tutorial.OnStrengthBarShown();
    }

    const FishConfig& fishes = Tables().fishConfig;
    // The luck of the cast is added to the player's own: a stat of 4 and a force of 7.5 draw with
    // 11.5.
    _idFish = fishes.GetIdFishRandom(Profile().GetTotalStats().luck + luckForce);
    if (_idFish == -1) {
        // The turn must be dropped first, since ContinueIfAble schedules nothing while _isFishing
        // is set.
        AbandonTurn();
        return CompleteTurnAndContinue();
    }
    const FishingRodInformation& rod = _fishingRod->Information();
    // The length of the bar depends on the rod, not on the fish: a rod of rarity number 2 is
    // measured against fish of rarity number 3. Only the pull comes from the fish on the hook.
    const float meanStrength = fishes.GetFishStrengthList(FishRarity(int(rod.rarity) + 1));
    StartFight(StrengthBarLength(meanStrength, rod.reducedFishStrength),
               FishPull(fishes.GetFishRarity(_idFish).strength));
}

void PlayerFishing::StartFight(float strengthMax, float strengthFish)
{
    GameplayPanel& hud = *UI().gameplayPanel;
    _player->playerAnimator->Reeling(true);
    hud.strengthBar->SetInfo(strengthMax, strengthFish, Profile().GetTotalStats().strength);
    hud.strengthBar->Show();
    hud.textWarning->Play();
}

void PlayerFishing::ReelTap(Vec2 pixel)
{
    if (!IsCanReel())
        return;
    CircleEffect::ShowTapAt(pixel);
    FollowPlayer::Instance()->CameraCollider().ZoomIn(false);
    UI().gameplayPanel->strengthBar->ReelingFish();
}

// Settles the fight either way. A call outside a fight does nothing, so one fight cannot be
// settled twice.
void PlayerFishing::Reel(bool isFail)
{
    Log::Info("[REEL] Called - IsFail={}", Word(isFail));
    if (!HasRodReady() || !_isFishing || !_isReeling)
        return Log::Info("[REEL] Conditions not met - aborting");
    if (isFail)
        LoseFish();
    else
        AddFishInInventory();
    // Has to follow the outcome above, because it sets _idFish back to -1 and LoseFish still
    // reports that fish.
    ResetFishing();
    if (_isAutoFishing) {
        Log::Info("[REEL] Turn completed - scheduling next turn");
        CompleteTurnAndContinue();
    }
}

void PlayerFishing::LoseFish()
{
    Log::Info("[REEL] Failed - fish escaped");
    if (_idFish != -1)
        TrackingManager::TrackEvent("Fishing_Fail", "fish_type", Tables().fishConfig.GetFishRarity(_idFish).type);
    _fishingRod->Bait().Pull();
    UI().gameplayPanel->SetUIForFishingState();
    GameplayPanel::ShowHint(*UI().gameplayPanel->escapeText);
}

// Ends the pose and brings the joystick back, but leaves the turn's flags for ResetFishing to
// clear.
void PlayerFishing::Pull()
{
    if (_isFishing)
        _player->playerAnimator->FishingEnd();
    ShowJoystick();
}

void PlayerFishing::HandleBaitCollisionFail()
{
    Log::Info("[AUTO] Bait hit land - FAIL");
    // Clears _isFishing before the next turn is considered; otherwise automatic fishing would stay
    // waiting.
    AbandonTurn();
    ShowJoystick();
    if (_isAutoFishing)
        CompleteTurnAndContinueAfterCollision();
}

// Hiding the strength bar brings the cast button back.
void PlayerFishing::AbandonTurn()
{
    UI().gameplayPanel->strengthBar->Hide();
    ResetFishing();
}

// Drops a turn without counting it as a loss: no event is tracked, and no automatic cast is
// scheduled.
void PlayerFishing::CancelFishing()
{
    Log::Info("[DEBUG] CancelFishing called! IsFishing={}, IsReeling={}, IsAuto={}", Word(_isFishing), Word(_isReeling),
              Word(_isAutoFishing));
    GameplayPanel& hud = *UI().gameplayPanel;
    ShowJoystick();
    if (_isReeling)
        hud.strengthBar->Hide();
    // Stops a charge under way and empties it, so that CastFishingRod refuses to cast what is
    // left. In automatic mode the sweep is left to StopAutoFishingLoop.
    if (_tLuckBar.IsActive() && !_isAutoFishing) {
        _tLuckBar.Kill();
        luckForce = 0;
    }
    if (_isAutoFishing)
        Log::Info("[AUTO] CancelFishing in auto mode - will not auto-continue");
    else if (_isBring)
        hud.ShowCastButton();
    ResetFishing();
}

void PlayerFishing::LeaveSpot()
{
    UI().gameplayPanel->StopAutoFishing();
    if (_isFishing)
        CancelFishing();
}

// Every ending comes through here, so this is where the player leaves the pose and is freed.
void PlayerFishing::ResetFishing()
{
    // Reads the flags before they are cleared below, so the closing animation plays only for a
    // turn that was open with the rod in hand.
    if (_isFishing && _isBring)
        _player->playerAnimator->FishingEnd();
    _player->playerAnimator->Reeling(false);
    _isFishing = _isReeling = false;
    _idFish = -1;
    // A bite left pending could otherwise strike during the next turn.
    CancelFishBiteTween();
    if (_fishingRod)
        _fishingRod->Bait().ResetState();
    // Not simply false: a dead player, or one held by an open panel, must stay put after the turn
    // ends.
    _player->isCannotMove = _player->isDie || IsPlayerHeldByPanel();
}

// A stick that is up already is left alone, or the push that stops automatic fishing would be lost.
void PlayerFishing::ShowJoystick()
{
    if (!IsPlayerHeldByPanel() && !UI().joystick->Object().IsActive())
        _player->UseJoystick(true);
}

} // namespace Reelmoor
