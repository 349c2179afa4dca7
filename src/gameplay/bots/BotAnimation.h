#pragma once

#include "gameplay/bots/BotAction.h"
#include "gameplay/bots/BotController.h"
#include "gameplay/bots/RandomOutfitForBot.h"
#include "gameplay/fishing/FishingRod.h"

namespace Reelmoor {

// Hooks for clips that time a bot's casts by animation events. The present clips leave that to BotAction.
class BotAnimation : public Component {
public:
    void OnFishingStart() { Rod().BotCast(); }
    void OnFishingEnd() { Rod().BotPull(); }

    void OnFishingEndAnimation()
    {
        BotAction& action = *_botController->_botAction;
        action.IsFishingStart = action.IsFishingEnd = false;
        action._fishingTime = 0;
        action.CheckFishing();
        Rod().BotPull();
    }

    Ref<BotController> _botController;

private:
    FishingRod& Rod() const { return *_botController->_randomOutfitForBot->selectedRod; }
};

} // namespace Reelmoor
