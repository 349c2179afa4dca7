#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/WorldTypes.h"

#include <string>
#include <vector>

namespace Reelmoor {

class Image;
struct RawFishInfo;

// What the book, the arrival popup and the picker have in common.

// The island's rows of the fish table, in its order.
std::vector<RawFishInfo> FishOfIsland(MapType island);

// These leave the image as it is when the catalogue has nothing for it.
void ShowFishPicture(Image& image, FishType fish);
void ShowRarityFrame(Image& image, FishRarity rarity);

// The text in the rarity's colour, as markup.
std::string InRarityColor(const std::string& text, FishRarity rarity);

} // namespace Reelmoor
