/*
 * Runs a bot's fishing cycle and keeps the flags that drive its animation. SetBotState is the
 * gate: it cancels what was pending, clears the flags and starts the new state. A cast goes from
 * Fishing to EndFishing, then through Pull and EndCast to CheckFishing, which starts another cast
 * or sends the bot to the shop. SetAnimation copies the flags to the animator, so a change of flag
 * shows only once that is called.
 */
#include "gameplay/bots/BotAction.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/bots/BotController.h"
#include "gameplay/fishing/FishingRod.h"

namespace Reelmoor {
namespace {

constexpr AnimationParameter Moving = "IsMove", Casting = "IsFishingStart", Pulling = "IsFishingEnd",
                             Jumping = "IsJump";

} // namespace

void BotAction::OnValidate()
{
    _animator = Object().FindInChildren<Animator>();
    _botController = Object().Get<BotController>();
}

void BotAction::SetInfo()
{
    StartCountingCasts();
    _botState = BotState::Idle;
    OnReset();
}

void BotAction::OnReset()
{
    IsMove = IsFishingStart = IsFishingEnd = false;
    // A Pull or EndCast still waiting would otherwise fire in the next state and change it.
    _fishingEndDelay.Kill();
}

void BotAction::StartCountingCasts()
{
    _fishingTime = 0;
    _fishingCount = 0;
    RandomFishingTime();
}

void BotAction::RandomFishingTime()
{
    constexpr float shortest = 4, longest = 10;
    constexpr int fewest = 3, most = 7;
    // Drawn once for the cycle, so its casts share one length.
    _fishingEndTime = Random::Range(shortest, longest);
    _fishingCountMaximum = Random::Int(fewest, most + 1);
}

void BotAction::SetBotState(BotState state)
{
    if (state == _botState)
        return;
    OnReset();
    // A walk brings the bobber in, and so does leaving the cast states. Going from one cast state
    // to another leaves it out for the pull.
    if (IsWalk(state) || (IsCast(_botState) && !IsCast(state)))
        ResetBobber();
    _botState = state;
    // Reopens the latch that OnFishingStart closes, so this must come before the call below.
    _isCastingOrReeling = false;
    _fishingTime = 0;
    IsMove = IsWalk(state);
    if (state == BotState::Fishing)
        OnFishingStart();
    else if (state == BotState::EndFishing)
        OnFishingEnd();
}

void BotAction::OnTargetReached()
{
    IsMove = false;
    switch (_botState) {
    case BotState::Move: SetBotState(BotState::Fishing); break;
    case BotState::MoveShop: SetBotState(BotState::SellFish); break;
    case BotState::Relaxing: _botController->SetRelaxingComplete(); break;
    case BotState::MoveBuyFishingRod: SetBotState(BotState::BuyFishingRod); break;
    default: break;
    }
}

void BotAction::LookAt(const SceneObject& target)
{
    Object().SetForward(Flattened(target.Position() - Object().Position()));
}

void BotAction::OnFishingStart()
{
    if (std::exchange(_isCastingOrReeling, true))
        return;
    _botController->_isOnDestination = false;
    IsFishingStart = true;
    IsFishingEnd = false;
    _fishingTime = 0;
    // The first cast comes a step before the machine turns the bot, and must not go the way it walked in.
    _botController->FaceWater();
    if (FishingRod* rod = _botController->fishingRod)
        rod->BotCast();
}

void BotAction::OnFishing()
{
    // Tested before the time is added, so the cast ends on the call after the one that reaches the
    // limit.
    if (_fishingTime >= _fishingEndTime)
        SetBotState(BotState::EndFishing);
    else
        _fishingTime += Time::Delta();
}

void BotAction::OnFishingEnd()
{
    constexpr float untilPull = 0.5f;
    if (std::exchange(IsFishingEnd, true))
        return;
    IsFishingStart = false;
    ++_fishingCount;
    // Pull follows after 0.5 seconds and EndCast 0.4 later. Both delays use the same member, so
    // OnReset can cancel whichever is waiting.
    _fishingEndDelay = tween::Delay(this, untilPull, [this] { Pull(); });
}

void BotAction::Pull()
{
    constexpr float pullSeconds = 0.4f;
    if (FishingRod* rod = _botController->fishingRod)
        rod->BotPull();
    _fishingEndDelay = tween::Delay(this, pullSeconds, [this] { EndCast(); });
}

void BotAction::EndCast()
{
    ResetBobber();
    IsFishingEnd = _isCastingOrReeling = false;
    CheckFishing();
}

void BotAction::CheckFishing()
{
    // With a maximum of 3, the first two casts lead back to Fishing and the third to the shop. The
    // count is not cleared here; without StartCountingCasts the next cycle would end after a
    // single cast.
    if (_fishingCount < _fishingCountMaximum) {
        SetBotState(BotState::Fishing);
        return;
    }
    // The destination is chosen before the state that walks to it begins.
    _botController->RandomPositionSellFish();
    SetBotState(BotState::MoveShop);
}

void BotAction::ResetBobber()
{
    if (const FishingRod* rod = _botController->fishingRod; rod && rod->_bait)
        rod->_bait->InstantKillAndReset();
}

void BotAction::SetAnimation()
{
    _animator->SetBool(Moving, IsMove);
    _animator->SetBool(Casting, IsFishingStart);
    _animator->SetBool(Pulling, IsFishingEnd);
}

void BotAction::HandleJumpAnimation()
{
    // Written every time: a pooled bot may come back as its other model.
    IsJumping = _botController->_pathAgent->IsCrossingLink();
    _animator->SetBool(Jumping, IsJumping);
}

} // namespace Reelmoor
