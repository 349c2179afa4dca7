/*
 * Turns the state machine's enter and exit events into calls on the bot's controller and its
 * BotAction. The base class finds the bot on entry and keeps it for the exit, and without a bot
 * neither hook runs.
 */
#include "gameplay/bots/BotStateActions.h"

#include "engine/base/Log.h"
#include "gameplay/bots/BotAction.h"
#include "gameplay/bots/BotController.h"

namespace Reelmoor {

void BotStateAction::OnDoAction(BehaviourController& controller, ActionKind kind)
{
    // The lookup is repeated on each entry, so a bot that is no longer registered is dropped here.
    if (kind == ActionKind::StateEnter && !FindBot(controller))
        Log::Info("<color=red>BotController is null</color>");
    if (!_botController)
        return;
    switch (kind) {
    case ActionKind::StateEnter: OnStateEnter(controller); break;
    case ActionKind::StateUpdate: break;
    case ActionKind::StateExit: OnStateExit(); break;
    }
}

void BotIdleFSMAction::OnStateEnter(BehaviourController&)
{
    _botController->StartCycle();
}

void BotMoveFSMAction::OnStateEnter(BehaviourController&)
{
    _botController->StartMove();
    _botController->GetFishingPoint();
}

void BotMoveFSMAction::OnStateExit()
{
    _botController->StopMove();
}

void BotFishingFSMAction::OnStateEnter(BehaviourController&)
{
    // The bot turns to the water before the cast starts.
    _botController->FaceWater();
    _botController->_botAction->OnFishingStart();
}

void BotEndFishingFSMAction::OnStateEnter(BehaviourController&)
{
    _botController->_botAction->OnFishingEnd();
}

void BotEndFishingFSMAction::OnStateExit()
{
    _botController->_botAction->_fishingTime = 0;
}

// Replaces the inherited entry without calling it, so entering MoveShop does not start a new cycle
// as Idle does.
void BotMoveShopFSMAction::OnStateEnter(BehaviourController&)
{
    Log::Info("<color=while>OnStateEnter BotMoveShopFSMAction</color>");
}

void BotSellFishFSMAction::OnStateEnter(BehaviourController&)
{
    _botController->SetSellFishComeplete();
}

void BotFishingRodFSMAction::OnStateEnter(BehaviourController&)
{
    _botController->SetBuyFishingRodComplete();
}

} // namespace Reelmoor
