/*
 * Repeats turns while automatic fishing is on: the luck sweeps to full, the rod is cast, and once
 * the turn ends the next cast follows after a rest. _isProcessingAutoTurn keeps a second sweep
 * from starting in between, and ContinueIfAble releases it.
 */
#include "gameplay/fishing/PlayerFishing.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/FightRules.h"
#include "gameplay/fishing/LuckBar.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

bool IsInWater(const Player& player)
{
    return player.isSwiming || player.isSwimingIdle;
}

} // namespace

void PlayerFishing::AutoCastFishingRod()
{
    constexpr float sweepSeconds = 1;
    if (!_isAutoFishing || !HasRodReady() || _isFishing)
        return Log::Info("[AUTO] AutoCast blocked - Invalid state");
    if (_isProcessingAutoTurn)
        return Log::Info("[AUTO] AutoCast blocked - Already processing a turn");
    Log::Info("[AUTO] Starting new auto fishing turn");
    _isProcessingAutoTurn = true;
    luckForce = 0;
    _luckBar->Show();
    // Luck rises evenly from 0 to 10 in one second, so it is at 5 after half a second, and each
    // automatic cast has full force.
    _tLuckBar = tween::Field(this, luckForce, MaxLuckForce, sweepSeconds).SetEase(Ease::Linear).SetId("AutoLuck");
    _tLuckBar.OnComplete([this] {
        _luckBar->Hide();
        // Stays set through the cast, but is released here if automatic fishing was switched off
        // during the sweep.
        _isProcessingAutoTurn = _isAutoFishing;
        if (!_isAutoFishing)
            return;
        ShowLuckBand(LuckBands);
        CastFishingRod();
    });
}

void PlayerFishing::StopAutoFishingLoop()
{
    // Both tweens go first, so that neither can start a cast after the stop.
    _tLuckBar.Kill();
    _autoFishLoopTween.Kill();
    _luckBar->Hide();
    luckForce = 0;
    _isProcessingAutoTurn = false;
    if (_isFishing)
        AbandonTurn();
    ShowJoystick();
}

void PlayerFishing::CompleteTurnAndContinue()
{
    if (_isAutoFishing)
        Log::Info("[AUTO] Completing current turn (from Reel/FishBite)");
    ContinueIfAble();
}

void PlayerFishing::CompleteTurnAndContinueAfterCollision()
{
    Log::Info("[AUTO] Bait failed → starting new turn");
    ContinueIfAble();
}

void PlayerFishing::ContinueIfAble()
{
    // Released before any of the returns below, or a later start would be blocked.
    _isProcessingAutoTurn = false;
    if (!_isAutoFishing || !HasRodReady())
        return;
    if (IsInWater(*_player))
        UI().gameplayPanel->StopAutoFishing();
    else if (_isFishing)
        Log::Info("[AUTO] Still in fishing state, waiting...");
    else
        ContinueAutoFishing();
}

void PlayerFishing::ContinueAutoFishing()
{
    constexpr float restSeconds = 1.5f;
    Log::Info("[AUTO] Scheduling next cast in 1.5s...");
    // Keeps a single cast scheduled when two endings arrive close together.
    _autoFishLoopTween.Kill();
    _autoFishLoopTween = tween::Delay(this, restSeconds, [this] {
        // Checked again, because the player may have moved into water, put the rod away or begun a
        // turn during the rest.
        if (!_isAutoFishing || !HasRodReady() || IsInWater(*_player) || _isFishing || _isProcessingAutoTurn)
            return;
        Log::Info("[AUTO] Executing scheduled cast");
        AutoCastFishingRod();
    });
    _autoFishLoopTween.SetId("AutoFishLoop");
}

} // namespace Reelmoor
