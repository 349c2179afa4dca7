/*
 * Builds the island labels, each a hidden group with a name, a distance and a pin, and hands their
 * distance text and root to the panel.
 */
#include "gameplay/islands/IslandLabelPanel.h"

#include "art/theme/Theme.h"
#include "data/DisplayName.h"
#include "data/types/WorldTypes.h"
#include "engine/ui/CanvasGroup.h"

namespace Reelmoor {

void BuildIslandLabelLayout(IslandLabelPanel& panel)
{
    using namespace theme;
    panel.UiElement().startHidden = false;
    panel.UiElement().layer = panel_layers::Hud - 1;
    for (const MapType island : {MapType::HomePort, MapType::SnowPeak, MapType::VolcanoIsland, MapType::CoconutIsle}) {
        auto label =
            Node(panel).Group().At(anchors::Center, {}, {320, 150}).Named(fmt::format("{}Label", island)).Hidden();
        // SetTargetBase fades the label through this group, so it has to be here.
        label.Add<CanvasGroup>();
        label.Label(DisplayName(island), text::Value).At(anchors::Top, {}, {320, 48});
        auto distance = label.Label("", text::Caption).At(anchors::Top, {0, -46}, {320, 40}).Tint(Gold);
        label.Image("icons/pin").At(anchors::Bottom, {}, {60, 60});
        // SetInfo's id is the index in this list, so the loop's order must match the ids that
        // callers pass.
        panel.islandInfoList.push_back({distance, label});
    }
}

} // namespace Reelmoor
