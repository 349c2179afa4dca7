#pragma once

#include "data/events/GameplayEvents.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

class Fish;
class FishingRod;
class LuckBar;
class Player;
struct FishInformation;

// The player's fishing. It owns the rod in hand and runs one turn at a time: cast, bite, tug of war, catch or loss.
class PlayerFishing : public Component {
public:
    static constexpr float MaxLuckForce = 10;

    // The rod, in PlayerFishingRod.cpp.
    Reelmoor::FishingRod* FishingRod() const;
    // Takes another rod and saves the choice. The old one goes back to the pool; null changes nothing.
    void SetFishingRod(Reelmoor::FishingRod* rod);
    // Shows or hides the rod as IsBring says.
    void SetFishingRod();
    // Follows a change of the player's model; the first also moves the rod to the new hand.
    void SetInfo();
    void UpdateRodPosition();
    // Takes the rod out or puts it away. During a turn it cancels that instead.
    void BringFishingRod();
    void SetDisiableRod();
    // Drops the turn and automatic fishing, and ends with the rod in hand.
    void ForceCancelFishingWhenChangeRod();

    bool IsBring() const { return _isBring; } // the rod is in hand
    bool GetBring() const { return _isBring; }
    bool IsFishing() const { return _isFishing; } // from the cast to the end of the turn
    bool IsReeling() const { return _isReeling; } // from the bite on
    bool IsCanCast() const;
    bool IsCanReel() const;
    Reelmoor::LuckBar& LuckBar() const;

    // A turn, in order.
    void CastFishingRod();
    void CastBait();
    void FishBite();
    // A tap on the screen, at that pixel. It counts only while IsCanReel.
    void ReelTap(Vec2 pixel);
    void Reel(bool isFail);
    void Pull();

    // Its other endings.
    void HandleBaitCollisionFail();
    void CancelFishing();
    // For a player who is taken elsewhere: drops the turn, if there is one, and automatic fishing.
    void LeaveSpot();
    void ResetFishing();
    void CancelFishBiteTween() { _fishBiteTween.Kill(); }
    void ResetFishReference() { _fish = nullptr; }
    void ShowJoystick();

    // Automatic fishing, in PlayerFishingAuto.cpp. Stop it through the HUD, which shows whether it is on.
    bool IsAutoFishing() const { return _isAutoFishing; }
    void SetIsAutoFishing(bool isOn) { _isAutoFishing = isOn; }
    void AutoCastFishingRod();
    void StopAutoFishingLoop();

    float luckForce = 0; // of the current or last cast

    Ref<Player> _player;
    Ref<Reelmoor::LuckBar> _luckBar;

private:
    void Update() override;

    bool HasRodReady() const;
    void SeatRod();
    void ShowLuckBand(int band);
    void StartFight(float strengthMax, float strengthFish);
    void AbandonTurn();
    void LoseFish();

    // PlayerFishingCatch.cpp
    void AddFishInInventory();
    void Reward(const FishInformation& fish);
    void ReportFishToQuest(FishType type, FishRarity rarity);

    // These do nothing more once automatic fishing is off.
    void CompleteTurnAndContinue();
    void CompleteTurnAndContinueAfterCollision();
    void ContinueIfAble();
    void ContinueAutoFishing();

    Ref<Reelmoor::FishingRod> _fishingRod;
    Ref<SceneObject> _posFishingRod;
    Ref<Fish> _fish;  // the catch, on its way to the player
    int _idFish = -1; // what is on the hook
    bool _isBring = false, _isFishing = false, _isReeling = false;
    bool _isAutoFishing = false, _isProcessingAutoTurn = false;
    Tween _tLuckBar, _autoFishLoopTween, _fishBiteTween;
    CatchFishEvent _catchFishEvent;
};

} // namespace Reelmoor
