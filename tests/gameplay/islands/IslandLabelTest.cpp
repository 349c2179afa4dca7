/*
 * Checks when an island's floating label shows and which distance it gives. The first half reads
 * the labels of the running game and compares them with the real distances. The second half moves
 * a stand-alone player object and feeds one label directly, to pin down rounding and the
 * threshold.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "gameplay/islands/IslandLabelPanel.h"
#include "gameplay/islands/MapManager.h"
#include "support/GameTest.h"

#include <cmath>

namespace Reelmoor {
namespace {

class IslandLabelTest : public GameTest {};

TEST_F(IslandLabelTest, AnIslandIsNamedOnlyBeyond200MetresAtThreeTimesItsDistance)
{
    Play("start\n dismiss\n wait 0.5");
    IslandLabelPanel& panel = *UI().islandLabelPanel;
    const auto& anchors = Controller().mapManager->_mapViews;
    int named = 0;
    // Labels and map anchors are matched by index alone, so both lists must keep the same order;
    // at() throws if there are fewer labels.
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        if (!panel.islandInfoList.at(i).islandRect->Object().IsActive())
            continue;
        const long metres = std::lrint(glm::distance(ThePlayer().Object().Position(), anchors[i]->Position()));
        EXPECT_EQ(panel.islandInfoList[i].distanceTxt->Text(), fmt::format("{}m", 3 * metres)) << i;
        ++named;
    }
    // The loop skips hidden labels and would pass with none shown.
    EXPECT_GT(named, 0) << "an island is in view from the start";

    // The distance is rounded, halves to even, before it is weighed against 200.
    const SceneObject& island = SceneObject::Create("Island");
    SceneObject& player = SceneObject::Create("Player");
    IslandInfo& label = panel.islandInfoList.front();
    // 200.5 rounds to 200 and stays hidden, 202.5 gives 202 * 3 = 606 and 203.5 gives 204 * 3 =
    // 612. The last rows go back and forth, since one label is reused and must show and hide
    // again.
    const std::pair<float, const char*> cases[] = {
        {150, nullptr},   {200.4f, nullptr}, {200.5f, nullptr}, {201, "603m"},   {202.5f, "606m"},
        {203.5f, "612m"}, {1000, "3000m"},   {150, nullptr},    {1000, "3000m"}, {201, "603m"},
    };
    for (const auto [metres, text] : cases) {
        player.SetPosition({0, 0, metres});
        IslandLabelPanel::SetTargetBase(&player, island, *Camera::Main(), label);
        EXPECT_EQ(label.islandRect->Object().IsActive(), text != nullptr) << metres;
        if (text)
            EXPECT_EQ(label.distanceTxt->Text(), text) << metres;
    }
}

} // namespace
} // namespace Reelmoor
