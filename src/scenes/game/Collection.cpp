#include "scenes/game/GameSceneParts.h"

#include "data/GameData.h"
#include "engine/ui/SpriteLibrary.h"
#include "progression/collection/FishIndexPanel.h"
#include "progression/collection/ShowFishPanel.h"
#include "progression/collection/UIFishOnMap.h"

namespace Reelmoor {

void AddCollection(GameSceneParts& scene)
{
    scene.ui.fishIndexPanel = scene.AddPanel(BuildFishIndexLayout);
    scene.ui.showFishPanel = scene.AddPanel(BuildShowFishLayout);
    scene.ui.fishOnMap = scene.AddPanel(BuildFishOnMapLayout);

    // Rendering a whole page of these at once would be felt as the book opens.
    std::vector<Sprite> pictures;
    for (const MapType island : allIslands)
        pictures.push_back(IconOf(island));
    for (const RawFishInfo& row : Tables().rawFishInfo.rawFishInfos)
        pictures.push_back(IconOf(row.FishType));
    SpriteLibrary::Current().Warm(pictures);
}

} // namespace Reelmoor
