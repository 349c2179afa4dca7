#pragma once

#include "core/events/GameEvent.h"
#include "data/types/ItemTypes.h"

namespace Reelmoor {

struct EquipOutfitEvent : GameEvent {
    CharacterType characterType{};
};

struct EquipRodEvent : GameEvent {
    FishingRodType rodType{};
};

struct EquipBoatEvent : GameEvent {
    BoatType boatType{};
};

// These two are raised however the item was come by.
struct RodPurchasedEvent : GameEvent {
    FishingRodType PurchasedRodType{};
};

struct BoatPurchasedEvent : GameEvent {
    BoatType PurchasedBoatType{};
};

struct SkinPurchasedEvent : GameEvent {
    Reelmoor::AccessoryType AccessoryType{};
    int SkinId = 0;
};

struct InventorySlotsUpdatedEvent : GameEvent {
    int NewMaxSlots = 0;
};

// A tab of the bag was chosen.
struct SelectTapEvent : GameEvent {
    BarType TapSelectType{};
};

// The rest ask for a preview.
struct SelectRodEvent : GameEvent {
    FishingRodType RodType{};
};

struct SelectBoatEvent : GameEvent {
    Reelmoor::BoatType BoatType{};
};

struct SelectOutfitEvent : GameEvent {
    Reelmoor::CharacterType CharacterType{};
};

struct SelectPetEvent : GameEvent {
    Reelmoor::PetType PetType{};
};

struct OutFitPreviewEvent : GameEvent {
    AccessoryType type{};
    int id = 0;
};

} // namespace Reelmoor
