#pragma once

#include "engine/base/Enum.h"
#include "engine/behaviour/BehaviourController.h"
#include "gameplay/bots/BotTypes.h"

#include <array>
#include <cstdint>

namespace Reelmoor {

class BotController;

// A bot's state machine: a state for each BotState, entered as soon as BotAction is in it.
class FSMBotBehaviourController : public BehaviourController {
public:
    // A step, when the bot's state has changed since the last. The bot's own tick calls this; there is no update
    // of its own.
    void UpdateFsm();

    Ref<BotController> _botController;

private:
    void OnValidate() override;
    void Update() override { LeaveFrameUpdates(); }

    // The machine's state for each BotState, by its number.
    std::array<std::uint8_t, EnumValues<BotState>.size()> stateOf{};
};

} // namespace Reelmoor
