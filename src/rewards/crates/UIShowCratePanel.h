#pragma once

#include "gameplay/hud/HudPrompt.h"

namespace Reelmoor {

// The crate seller's prompt.
class UIShowCratePanel final : public HudPrompt {
public:
    // Opens the shop.
    void SetInfo();
};

void BuildShowCrateLayout(UIShowCratePanel& prompt);

} // namespace Reelmoor
