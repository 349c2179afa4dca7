#pragma once

#include "core/events/GameEvent.h"
#include "data/types/ItemTypes.h"
#include "engine/base/Ref.h"

namespace Reelmoor {

class SceneObject;

// The fish is in the bag.
struct CatchFishEvent : GameEvent {
    FishType fishType{};
    FishRarity fishRarity{};
};

// The player chose a fish to hold.
struct SelectFishEvent : GameEvent {
    Reelmoor::FishType FishType{};
    Reelmoor::FishRarity FishRarity{};
};

struct AutoFishingEvent : GameEvent {
    bool IsAutoFishing = false;
};

struct BoatStateChangedEvent : GameEvent {
    bool IsOnBoat = false;
};

struct ActivePetsChangedEvent : GameEvent {};

struct FocusCameraEvent : GameEvent {
    Ref<SceneObject> target;
    Ref<SceneObject> lookAt;
    bool skipRotation = false;
    Ref<SceneObject> sourceCam;
};

struct OutFocusCameraEvent : GameEvent {};

} // namespace Reelmoor
