#pragma once

#include "core/events/GameEvent.h"
#include "data/profile/FishRecords.h"
#include "engine/base/Ref.h"

#include <string>

// What the profile raises. Each carries the value after the change, except AddCupEvent.

namespace Reelmoor {

class SceneObject;

struct GoldEvent : GameEvent {
    int Gold = 0;
};

struct GemEvent : GameEvent {
    int Gem = 0;
};

struct ExpEvent : GameEvent {
    int Exp = 0;
};

struct strengthEvent : GameEvent {
    float Strength = 0;
};

struct luckEvent : GameEvent {
    float Luck = 0;
};

struct SellFishMultiplierEvent : GameEvent {
    float Multiplier = 0;
};

struct PlayerNameChangedEvent : GameEvent {
    std::string NewName;
};

struct AddCupEvent : GameEvent {
    int cup = 0;             // just added
    Ref<SceneObject> source; // where they fly from, if anywhere
};

struct FishInventoryUpdatedEvent : GameEvent {
    const FishInventory& Inventory; // the bag itself
};

// Raised while the bag is still full.
struct SellFishEvent : GameEvent {
    int fishCount = 0;
};

// An accessory was put on or taken off; the event does not say which.
struct OutFitChangeEvent : GameEvent {
    AccessoryType type{};
    int id = 0;
};

} // namespace Reelmoor
