#pragma once

#include "engine/behaviour/BehaviourController.h"
#include "gameplay/GameController.h"

namespace Reelmoor {

// What the actions and the decisions of a bot's graph share: a name, and a way to their bot.
class BotStateNode {
public:
    virtual ~BotStateNode() = default;
    virtual std::string_view categoryName() const = 0;
    virtual std::string defaultName() const { return std::string(TypeName(typeid(*this))); }

protected:
    // Sets _botController to the bot that is registered for the machine's object. False when there is none.
    bool FindBot(const BehaviourController& controller)
    {
        const auto& bots = Controller().botDicts;
        const auto entry = bots.find(controller.Object().Id());
        _botController = entry != bots.end() ? entry->second : Ref<BotController>();
        return _botController != nullptr;
    }

    // The bot found before, as long as it lives. Each bot has a machine of its own, so the answer holds.
    bool KnowsBot(const BehaviourController& controller) { return _botController || FindBot(controller); }

    Ref<BotController> _botController;
};

} // namespace Reelmoor
