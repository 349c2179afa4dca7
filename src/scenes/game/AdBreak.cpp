/*
 * Builds the ad break panel and hands it to the UI manager.
 */
#include "scenes/game/GameSceneParts.h"

#include "rewards/adbreak/AdBreakPanel.h"

namespace Reelmoor {

void AddAdBreak(GameSceneParts& scene)
{
    scene.ui._adBreakPanel = scene.AddPanel(BuildAdBreakLayout);
}

} // namespace Reelmoor
