/*
 * Drives one bot through fishing, selling, resting and buying a rod. Methods here choose a state
 * and store it through BotAction; on the bot's next tick the state machine sees the change and
 * enters that state, and most entry actions call back into this class to pick a destination or
 * start a wait. In a walking state each tick orders the walk again until _isOnDestination is set,
 * so the flag must be cleared before the next walk.
 */
#include "gameplay/bots/BotController.h"

#include "data/GameManager.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/bots/BotAction.h"
#include "gameplay/bots/BotPlaces.h"
#include "gameplay/bots/FSMBotBehaviourController.h"

namespace Reelmoor {
namespace {

constexpr float WalkSpeed = 5;
constexpr int ShortestTrade = 3, ShortestRest = 5, LongestWait = 7; // seconds

} // namespace

BotController::BotController()
{
    // These are shares, not percentages: the first set adds up to 110, so Idle, at 70, follows
    // about 64% of sales, and the second to 95, which gives Move about 74%.
    _weightedRandomizerBot.AddOrUpdateValue(BotState::Relaxing, 25);
    _weightedRandomizerBot.AddOrUpdateValue(BotState::MoveBuyFishingRod, 15);
    _weightedRandomizerBot.AddOrUpdateValue(BotState::Idle, 70);
    _weightedRandomizerBotStart.AddOrUpdateValue(BotState::Move, 70);
    _weightedRandomizerBotStart.AddOrUpdateValue(BotState::MoveBuyFishingRod, 25);
}

void BotController::OnValidate()
{
    _botAction = Object().Get<BotAction>();
    _pathAgent = Object().Get<NavAgent>();
    FSMBotBehaviourController = Object().Get<Reelmoor::FSMBotBehaviourController>();
}

void BotController::Start()
{
    StartRoutine(SettleIn());
}

Routine BotController::SettleIn()
{
    co_await Seconds(1);
    SetInfo();
}

void BotController::OnDestroy()
{
    // The routine runs on GameManager and would outlive the bot it refers to.
    cycleStart.Stop();
}

void BotController::SetInfo()
{
    OnReset();
    _botAction->SetInfo();
    SetStartFSM();
    SetPathAgentStartInfo();
    Object().SetActive(true);
}

void BotController::OnReset()
{
    // Pending work goes first, so that no late callback sets a state on a bot that has just been
    // reset. Both calls are needed: the cycle start runs on GameManager, while the waits are
    // tweens owned by this bot.
    cycleStart.Stop();
    tween::KillOwnedBy(this);
    RemoveIndexFishingPoint();
    _botAction->OnReset();
    _botAction->SetBotState(BotState::Idle);
    _isOnDestination = false;
    FSMBotBehaviourController->ResetMachine();
}

void BotController::SetStartFSM()
{
    FSMBotBehaviourController->ResetMachine();
    FSMBotBehaviourController->StartMachine();
}

void BotController::SetPathAgentStartInfo()
{
    _pathAgent->SetEnabled(false);
    _pathAgent->isStopped = false;
    _pathAgent->maxSpeed = WalkSpeed;
}

void BotController::OnTickableUpdated(float)
{
    // The machine steps first, so that a destination picked on entering a walking state is set
    // before MoveDestination reads it.
    FSMBotBehaviourController->UpdateFsm();
    _botAction->SetAnimation();
    _botAction->HandleJumpAnimation();
    if (IsWalk(_botAction->_botState)) {
        MoveDestination();
        CheckReachedDestination();
    } else if (_botAction->ToFishing()) {
        _botAction->OnFishing();
    }
}

void BotController::MoveDestination()
{
    if (_isOnDestination)
        return;
    if (_destinationTrans == Vec3(0))
        Log::Warning("Destination Transform is null.{}", Object().Name());
    else
        MoveTo(_destinationTrans);
}

void BotController::MoveTo(Vec3 destination)
{
    if (!_pathAgent->IsEnabled()) {
        Log::Warning("Path agent is not enabled.");
        return;
    }
    _pathAgent->SetDestination(destination);
    _pathAgent->SearchPath();
    _botAction->IsMove = true;
    SetCanMove(true);
    _isOnDestination = false;
}

void BotController::StartMove()
{
    _pathAgent->SetEnabled(true);
}

void BotController::StopMove()
{
    _botAction->IsMove = false;
}

void BotController::SetCanMove(bool canMove)
{
    if (_pathAgent->IsEnabled())
        _pathAgent->canMove = _pathAgent->canSearch = canMove;
}

void BotController::CheckReachedDestination()
{
    if (_pathAgent->ReachedDestination())
        OnTargetReached();
}

void BotController::OnTargetReached()
{
    // Arrival is reported once per walk, although the check runs on each walking tick.
    if (!std::exchange(_isOnDestination, true))
        _botAction->OnTargetReached();
}

void BotController::FaceWater()
{
    if (_fishingPoint)
        _botAction->LookAt(*_fishingPoint->_forwardTrans);
}

void BotController::GetFishingPoint()
{
    std::tie(_fishingPoint, _fishingPointIndex) = Controller().fishingPointManager->SetRandomFishingPoint();
    _destinationTrans = _fishingPoint ? _fishingPoint->Object().Position() : Vec3(0);
}

void BotController::RandomPositionSellFish()
{
    _destinationTrans = Controller().GetRandomPositionInBox();
}

void BotController::RandomPositionBuyFishingRod()
{
    _destinationTrans = Controller().GetRandomPositionInFishingRodBox();
}

void BotController::RemoveIndexFishingPoint()
{
    // Clearing the pointer makes a second release do nothing. Otherwise a bot that sold its catch
    // and was then reset would give back its old index, say 4, while another bot holds spot 4.
    if (std::exchange(_fishingPoint, nullptr))
        Controller().fishingPointManager->RemoveFishingPointByIndex(_fishingPointIndex);
}

// On the application root, because a bot is set up while it is still inactive.
void BotController::StartCycle()
{
    cycleStart.Stop();
    cycleStart = GameManager::Instance()->StartRoutine(IeSetInfo());
}

Routine BotController::IeSetInfo()
{
    co_await Seconds(1);
    _isOnDestination = false;
    _botAction->StartCountingCasts();
    const BotState next = _weightedRandomizerBotStart.GetRandom();
    // Move enables the agent and picks its spot on entry, but MoveBuyFishingRod has no entry
    // action, so both are done here.
    if (next == BotState::MoveBuyFishingRod) {
        StartMove();
        RandomPositionBuyFishingRod();
    }
    _botAction->SetBotState(next);
}

void BotController::WaitWholeSeconds(int fewest, int most, std::function<void()> then)
{
    // Random::Int leaves out its upper bound, hence the + 1: a trade takes 3, 4, 5, 6 or 7
    // seconds.
    tween::Delay(this, float(Random::Int(fewest, most + 1)), std::move(then));
}

void BotController::SetSellFishComeplete()
{
    RemoveIndexFishingPoint();
    WaitWholeSeconds(ShortestTrade, LongestWait, [this] { ChooseAfterSale(); });
}

void BotController::ChooseAfterSale()
{
    _isOnDestination = false;
    const BotState next = _weightedRandomizerBot.GetRandom();
    if (next == BotState::MoveBuyFishingRod)
        RandomPositionBuyFishingRod();
    else if (next == BotState::Relaxing)
        _destinationTrans = Controller()._botStartPoint->SetRandomStartPoint();
    _botAction->SetBotState(next);
}

void BotController::SetBuyFishingRodComplete()
{
    _isOnDestination = false;
    WaitWholeSeconds(ShortestTrade, LongestWait, [this] { _botAction->SetBotState(BotState::Idle); });
}

void BotController::SetRelaxingComplete()
{
    WaitWholeSeconds(ShortestRest, LongestWait, [this] {
        // Cleared only after the wait: Relaxing is a walking state, so clearing it sooner would
        // set the bot walking again and report a second arrival. BuyFishingRod is not one, so
        // SetBuyFishingRodComplete can clear it at once.
        _isOnDestination = false;
        _botAction->SetBotState(BotState::Idle);
    });
}

} // namespace Reelmoor
