/*
 * Supplies the yes-or-no questions that let a bot's state machine change state. Each decision
 * finds its bot through GameController's register, keeps it, and passes the question on to one
 * const method of BotAction, so the state itself is held in one place. A new BotState needs a
 * decision here as well as its own entry in the bot's graph.
 */
#pragma once

#include "engine/base/Log.h"
#include "gameplay/bots/BotAction.h"
#include "gameplay/bots/BotController.h"
#include "gameplay/bots/BotStateNode.h"

// The guards of a bot's transitions.
namespace Reelmoor {

class BotStateDecision : public BehaviourDecision, public BotStateNode {
public:
    std::string_view categoryName() const override { return "BotCustomDecisions/"; }
    bool Decide(BehaviourController& controller) override { return OnDecide(controller); }

protected:
    virtual bool OnDecide(BehaviourController&) { return false; }
};

// Puts one question to the bot's BotAction.
template <bool (BotAction::*test)() const>
class BotActionDecision : public BotStateDecision {
public:
    bool Decide(BehaviourController& controller) override
    {
        // Asked of every transition every frame.
        if (KnowsBot(controller))
            return std::invoke(test, *_botController->_botAction);
        Log::Error("BotController is null");
        // Without a bot the answer is no, and the transition is not taken.
        return false;
    }
};

class ToIdleFSMDecision : public BotActionDecision<&BotAction::ToIdle> {};
class ToMoveFSMDecision : public BotActionDecision<&BotAction::ToMove> {};
class ToFishingFSMDecision : public BotActionDecision<&BotAction::ToFishing> {};
class ToEndFishingFSMDecision : public BotActionDecision<&BotAction::ToEndFishing> {};
class ToMoveShopFSMDecision : public BotActionDecision<&BotAction::ToMoveShop> {};
class ToSellFishFSMDecision : public BotActionDecision<&BotAction::ToSellFish> {};
class ToRelaxingFSMDecision : public BotActionDecision<&BotAction::ToRelaxing> {};
class ToBuyFishingRodFSMDecision : public BotActionDecision<&BotAction::ToBuyFishingRod> {};
class ToMoveBuyFishingRodFSMDecision : public BotActionDecision<&BotAction::ToMoveBuyFishingRod> {};

} // namespace Reelmoor
