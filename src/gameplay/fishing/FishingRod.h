/*
 * Holds a rod's type and data and passes each cast or pull on to its bait, with separate calls for
 * player and bot.
 */
#pragma once

#include "data/config/FishingRodConfig.h"
#include "gameplay/fishing/Bait.h"

namespace Reelmoor {

// A rod in the hand of the player or of a bot.
class FishingRod : public Component {
public:
    void Initialize(FishingRodType type, const FishingRodInformation& info)
    {
        RodType = type;
        _information = info;
    }

    const FishingRodInformation& Information() const { return _information; }
    // Replaces the data alone; RodType stays as Initialize left it.
    void SetInformation(const FishingRodInformation& info) { _information = info; }
    // Qualified because the method hides the class name.
    Reelmoor::Bait& Bait() const { return *_bait; }

    void Cast() { _bait->Push(); }
    void Reel() { _bait->Pull(); }
    void BotCast() { _bait->BotPush(); }
    void BotPull() { _bait->BotPull(); }

    FishingRodType RodType{};
    Ref<Reelmoor::Bait> _bait;

private:
    FishingRodInformation _information;
};

} // namespace Reelmoor
