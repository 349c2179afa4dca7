#pragma once

#include "core/ticks/TickableBehaviour.h"

#include <vector>

namespace Reelmoor {

class Camera;
class IslandLabelPanel;
class Map;

// Lists the islands and keeps a label over each that is in view.
class MapManager : public TickableBehaviour {
public:
    void OnTickableUpdated(float dt) override;

    std::vector<Ref<Map>> _maps;
    std::vector<Ref<SceneObject>> _mapViews; // an anchor for each of the panel's labels

private:
    void Start() override;

    Ref<Camera> mainCamera;
    Ref<IslandLabelPanel> islandLabelPanel;
    int _mapCount = 0;
};

} // namespace Reelmoor
