#pragma once

#include "core/events/GameEvent.h"
#include "data/types/ItemTypes.h"
#include "data/types/RewardTypes.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"

#include <variant>

namespace Reelmoor {

class ChestItem;
class SceneObject;

struct ChestSpawnedEvent : GameEvent {
    Ref<SceneObject> ChestTransform;
};

// The player took the reward.
struct ChestOpenedEvent : GameEvent {
    Ref<ChestItem> Chest;
};

struct OpenTreasureEvent : GameEvent {
    int count = 0;
};

struct ItemPurchasedEvent : GameEvent {
    Sprite Icon;
    int Watched = 1;
    int Total = 1;
};

// A rewarded ad counted toward an item.
struct FinishWatchingAd : GameEvent {
    Reelmoor::RewardType RewardType{};
    std::variant<std::monostate, FishingRodType, BoatType, CharacterType> ItemType;
    Sprite Icon;
    int Watched = 0;
    int Total = 0;

    // Throws unless T is what the raiser stored, which RewardType tells.
    template <class T>
    T GetItemType() const
    {
        return std::get<T>(ItemType);
    }
};

struct RewardRunEvent : GameEvent {};

struct SelectCrateEvent : GameEvent {
    CrateType CrateSelectType{};
};

struct CrateItemOwnedEvent : GameEvent {};

} // namespace Reelmoor
