#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "gameplay/bots/BotTypes.h"

namespace Reelmoor {

class Animator;
class BotController;

// A bot's state, its casts and its animation. The state machine only follows what is set here.
class BotAction : public Component {
public:
    void SetInfo();
    void OnReset();
    // Nothing happens when it is the present state.
    void SetBotState(BotState state);
    void OnTargetReached();
    void LookAt(const SceneObject& target);

    // Forgets the casts made so far, and draws how many the next cycle has and how long they last.
    void StartCountingCasts();
    void RandomFishingTime();
    // The first two act once a cast, though the change of state and the machine both call them.
    void OnFishingStart();
    void OnFishingEnd();
    void OnFishing();
    void CheckFishing();

    void SetAnimation();
    void HandleJumpAnimation();
    void SetIdleAnimation() { IsMove = false; }
    void SetMoveAnimation() { IsMove = true; }
    void SetFishingStartAnimation() { IsFishingStart = true; }
    void SetFishingEndAnimation() { IsFishingEnd = true; }

    bool ToIdle() const { return _botState == BotState::Idle; }
    bool ToMove() const { return _botState == BotState::Move; }
    bool ToSellFish() const { return _botState == BotState::SellFish; }
    bool ToFishing() const { return _botState == BotState::Fishing; }
    bool ToEndFishing() const { return _botState == BotState::EndFishing; }
    bool ToMoveShop() const { return _botState == BotState::MoveShop; }
    bool ToRelaxing() const { return _botState == BotState::Relaxing; }
    bool ToBuyFishingRod() const { return _botState == BotState::BuyFishingRod; }
    bool ToMoveBuyFishingRod() const { return _botState == BotState::MoveBuyFishingRod; }

    Ref<Animator> _animator; // of the model that is shown
    Ref<BotController> _botController;
    BotState _botState = BotState::Idle;
    bool IsMove = false, IsFishingStart = false, IsFishingEnd = false, IsJumping = false;
    float _fishingTime = 0, _fishingEndTime = 0; // seconds into this cast, and the length of each
    int _fishingCount = 0, _fishingCountMaximum = 0;

private:
    void OnValidate() override;
    void Pull();
    void EndCast();
    void ResetBobber();

    bool _isCastingOrReeling = false;
    Tween _fishingEndDelay;
};

} // namespace Reelmoor
