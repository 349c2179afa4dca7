/*
 * Builds three fish panels on the canvas and stores each in the UI manager's field for it, where
 * other code can reach it.
 */
#include "scenes/game/GameSceneParts.h"

#include "progression/collection/FishIndexPanel.h"
#include "progression/collection/ShowFishPanel.h"
#include "progression/collection/UIFishOnMap.h"

namespace Reelmoor {

void AddCollection(GameSceneParts& scene)
{
    scene.ui.fishIndexPanel = scene.AddPanel(BuildFishIndexLayout);
    scene.ui.showFishPanel = scene.AddPanel(BuildShowFishLayout);
    scene.ui.fishOnMap = scene.AddPanel(BuildFishOnMapLayout);
}

} // namespace Reelmoor
