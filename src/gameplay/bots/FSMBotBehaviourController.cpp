#include "gameplay/bots/FSMBotBehaviourController.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/bots/BotController.h"
#include "gameplay/bots/BotStateActions.h"
#include "gameplay/bots/BotStateDecisions.h"

#include <algorithm>

namespace Reelmoor {
namespace {

template <class Decision, class... Actions>
void AddState(BehaviourGraph& graph, BotState state)
{
    const std::string name(EnumName(state));
    graph.states.push_back({name, {std::make_shared<Actions>()...}, {}});
    graph.fromAnyState.push_back({std::make_shared<Decision>(), name});
}

BehaviourGraph BotGraph()
{
    BehaviourGraph graph;
    AddState<ToIdleFSMDecision, BotIdleFSMAction>(graph, BotState::Idle);
    AddState<ToMoveFSMDecision, BotMoveFSMAction>(graph, BotState::Move);
    AddState<ToFishingFSMDecision, BotFishingFSMAction>(graph, BotState::Fishing);
    AddState<ToEndFishingFSMDecision, BotEndFishingFSMAction>(graph, BotState::EndFishing);
    AddState<ToMoveShopFSMDecision, BotMoveShopFSMAction>(graph, BotState::MoveShop);
    AddState<ToSellFishFSMDecision, BotSellFishFSMAction>(graph, BotState::SellFish);
    AddState<ToRelaxingFSMDecision, BotRelaxingFSMAction>(graph, BotState::Relaxing);
    AddState<ToBuyFishingRodFSMDecision, BotFishingRodFSMAction>(graph, BotState::BuyFishingRod);
    AddState<ToMoveBuyFishingRodFSMDecision>(graph, BotState::MoveBuyFishingRod);
    return graph;
}

} // namespace

void FSMBotBehaviourController::OnValidate()
{
    _botController = Object().Get<BotController>();
    BehaviourGraph graph = BotGraph();
    for (const BotState state : EnumValues<BotState>)
        stateOf[std::size_t(state)] = std::uint8_t(
            std::ranges::find(graph.states, EnumName(state), &BehaviourState::name) - graph.states.begin());
    SetGraph(std::move(graph));
}

// The states do nothing while they last, and each way out asks whether the bot is in that way's state. So
// while the bot stays in the machine's state a step would change nothing, and most frames take none.
void FSMBotBehaviourController::UpdateFsm()
{
    if (IsStopped())
        Log::Warning("FSM Bot Behaviour Controller is stopped.{}", Object().Name());
    else if (StateIndex() != stateOf[std::size_t(_botController->_botAction->_botState)])
        Advance();
}

} // namespace Reelmoor
