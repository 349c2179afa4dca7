#pragma once

#include "engine/base/Callback.h"

namespace Reelmoor {

// Rewards that wait for an animation. Each pays exactly once: when its animation ends or, if the game
// loses focus or quits first, just before that save.
class PendingGrants {
public:
    // Returns the action for the animation to call when it ends. Calling it again does nothing.
    // A grant dies with its owner, so let something that lasts as long as the game scene own it.
    static Action Add(Action pay);
    // Oldest first, and also the grants that paying them adds.
    static void SettleAll();
    static std::size_t Count();
};

} // namespace Reelmoor
