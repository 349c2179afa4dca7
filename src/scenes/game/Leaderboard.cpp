/*
 * Creates the leaderboard's manager and panel and points each at the other. The layout must run
 * first, since the manager takes leaderboardPanel1 from the finished panel.
 */
#include "scenes/game/GameSceneParts.h"

#include "progression/leaderboard/LeaderBoardManager.h"
#include "progression/leaderboard/LeaderBoardPanel.h"

namespace Reelmoor {

void AddLeaderboard(GameSceneParts& scene)
{
    auto& manager = scene.AddManager<LeaderBoardManager>();
    LeaderBoardPanel& panel = scene.AddPanel(BuildLeaderBoardLayout);
    panel.leaderboardManager = manager;
    manager.leaderboardPanel = panel;
    manager.leaderboardPanel1 = panel.leaderboardPanel1;
    scene.ui.LeaderBoardPanel = panel;
}

} // namespace Reelmoor
