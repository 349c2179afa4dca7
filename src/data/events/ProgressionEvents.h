/*
 * Plain payloads for quest and collection-book events: ids and enum values that start at zero, so
 * a field the raiser leaves out arrives as 0.
 */
#pragma once

#include "core/events/GameEvent.h"
#include "data/types/ItemTypes.h"
#include "data/types/QuestTypes.h"
#include "data/types/WorldTypes.h"

namespace Reelmoor {

struct QuestDialogueCompletedEvent : GameEvent {
    int QuestId = 0;
};

struct SideQuestDialogueCompletedEvent : GameEvent {
    int QuestId = 0;
    OrderDialouge OrderType{};
};

struct ChainQuestCompletedEvent : GameEvent {
    int QuestId = 0;
};

// Choices in the collection book.
struct SelectFishItemEvent : GameEvent {
    FishType SelectedFishType{};
};

struct SelectMapEvent : GameEvent {
    MapType MapSelectType{};
};

} // namespace Reelmoor
