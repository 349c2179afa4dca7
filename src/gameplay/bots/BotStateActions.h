#pragma once

#include "gameplay/bots/BotStateNode.h"

// What a bot does on entering and leaving each state. Nothing while it lasts: the bot's machine takes a step
// only when the bot's state changes.
namespace Reelmoor {

class BotStateAction : public BehaviourAction, public BotStateNode {
public:
    std::string_view categoryName() const override { return "BotCustomActions/"; }
    void DoAction(BehaviourController& controller, ActionKind kind) override { OnDoAction(controller, kind); }

protected:
    virtual void OnDoAction(BehaviourController& controller, ActionKind kind);
    // The bot has been found by the time these run.
    virtual void OnStateEnter(BehaviourController&) {}
    virtual void OnStateExit() {}
};

class BotIdleFSMAction : public BotStateAction {
    void OnStateEnter(BehaviourController&) override;
};

class BotMoveFSMAction : public BotStateAction {
    void OnStateEnter(BehaviourController&) override;
    void OnStateExit() override;
};

class BotFishingFSMAction : public BotStateAction {
    void OnStateEnter(BehaviourController&) override;
};

class BotEndFishingFSMAction : public BotStateAction {
    void OnStateEnter(BehaviourController&) override;
    void OnStateExit() override;
};

class BotMoveShopFSMAction : public BotIdleFSMAction {
    void OnStateEnter(BehaviourController&) override;
};

class BotSellFishFSMAction : public BotStateAction {
    void OnStateEnter(BehaviourController&) override;
};

// The rest begins on arrival, not on entry.
class BotRelaxingFSMAction : public BotStateAction {};

class BotFishingRodFSMAction : public BotStateAction {
    void OnStateEnter(BehaviourController&) override;
};

} // namespace Reelmoor
