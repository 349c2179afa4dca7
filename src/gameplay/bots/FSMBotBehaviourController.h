#pragma once

#include "engine/behaviour/BehaviourController.h"

namespace Reelmoor {

class BotController;

// A bot's state machine: a state for each BotState, entered as soon as BotAction is in it.
class FSMBotBehaviourController : public BehaviourController {
public:
    // One step. The bot's own tick calls this; there is no update of its own.
    void UpdateFsm();

    Ref<BotController> _botController;

private:
    void OnValidate() override;
    void Update() override { LeaveFrameUpdates(); }
};

} // namespace Reelmoor
