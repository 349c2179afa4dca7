#pragma once

#include "data/types/ItemTypes.h"
#include "engine/render/Sprite.h"

#include <variant>

namespace Reelmoor::unlocks {

// The steps by which a rod, a boat or an outfit becomes the player's. The shop cards, the world's stations and the
// unlock popup each take them in their own order.
using Item = std::variant<FishingRodType, BoatType, CharacterType>;

Sprite Icon(Item item);
// By the profile's lists alone, in which the starting gear is not marked.
bool IsOwned(Item item);

int AdsWatched(Item item);
int AdsNeeded(Item item);
// Saves, and returns the new count.
int CountAd(Item item);
// Raises FinishWatchingAd with the counts as they stand, which opens the unlock popup.
void AnnounceProgress(Item item);
// Redraws the world's stations for this kind of item.
void RefreshStations(Item item);

// Marks it owned and saves, so that a price paid in the same frame reaches the save with it.
// False when it was owned already.
bool Own(Item item);
// Owns it and, the first time only, flies its cups in.
void Win(Item item);

// Puts it to use and raises its equip event. A rod or an outfit is saved; a boat waits for the next save.
void Equip(Item item);

} // namespace Reelmoor::unlocks
