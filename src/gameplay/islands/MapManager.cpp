#include "gameplay/islands/MapManager.h"

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/islands/IslandLabelPanel.h"
#include "gameplay/player/Player.h"

#include <optional>

namespace Reelmoor {

void MapManager::OnTickableUpdated(float)
{
    const Rect viewport{Vec2(0), Vec2(1)};
    // One look through the camera serves every anchor: nothing below moves it.
    std::optional<View> view;
    for (int i = 0; i < _mapCount; ++i) {
        const SceneObject* anchor = _mapViews[std::size_t(i)];
        if (!anchor)
            continue;
        if (!view)
            view = mainCamera->CurrentView();
        const Vec3 point = view->WorldToViewport(anchor->Position());
        // While a screen has borrowed the view, the main camera's labels would hang over nothing.
        // In a fight the strength bar has their place.
        if (point.z > 0 && viewport.Contains(Vec2(point)) && mainCamera->IsEnabled() &&
            !ThePlayer().playerFishing->IsReeling())
            islandLabelPanel->SetInfo(i, &ThePlayer().Object(), *anchor, *mainCamera);
        else
            islandLabelPanel->SetDisiableIslande(i);
    }
}

void MapManager::Start()
{
    mainCamera = Camera::Main();
    islandLabelPanel = UI().islandLabelPanel;
    _mapCount = int(_mapViews.size());
}

} // namespace Reelmoor
