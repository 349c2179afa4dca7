#pragma once

#include "gameplay/hud/HudPrompt.h"

namespace Reelmoor {

// Offers the boat within reach.
class UIDriveBoat final : public HudPrompt {
public:
    void OnUseBoat();
};

// The same without the click, for a scene to show by itself.
class TriggerBoatPanel final : public HudPrompt {
public:
    void OnUseBoat();
};

} // namespace Reelmoor
