/*
 * Looks up in the game tables how a species and its rarity appear, and tolerates gaps in them: a
 * missing entry leaves an image or a text as it came.
 */
#include "progression/collection/FishLooks.h"

#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Markup.h"

#include <fmt/format.h>

namespace Reelmoor {
namespace {

// Covers both a missing key and an entry with an empty sprite. An image that is reused therefore
// keeps its former picture.
template <class Key>
void ShowListed(Image& image, const std::map<Key, Sprite>& sprites, Key key)
{
    if (const auto found = sprites.find(key); found != sprites.end() && found->second)
        image.SetSprite(found->second);
}

} // namespace

std::vector<RawFishInfo> FishOfIsland(MapType island)
{
    // A copy, since the filter would otherwise strike rows from the shared table.
    std::vector<RawFishInfo> rows = Tables().rawFishInfo.rawFishInfos;
    std::erase_if(rows, [island](const RawFishInfo& row) { return row.MapType != island; });
    return rows;
}

void ShowFishPicture(Image& image, FishType fish)
{
    ShowListed(image, Tables().SpriteCollection.fishSprites, fish);
}

void ShowRarityFrame(Image& image, FishRarity rarity)
{
    ShowListed(image, Tables().SpriteCollection.fishRarities, rarity);
}

std::string InRarityColor(const std::string& text, FishRarity rarity)
{
    const auto& colors = Tables().gameConfig.fishRarityColors;
    const auto found = colors.find(rarity);
    return found == colors.end() ? text : Colored(found->second, text);
}

} // namespace Reelmoor
