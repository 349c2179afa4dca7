#pragma once

#include "data/types/WorldTypes.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// Something that belongs to one island.
class MapBase : public Component {
public:
    MapType _mapType = MapType::HomePort;
    Ref<SceneObject> _mapObject; // active while its island is the current one

protected:
    MapBase() = default;
};

// On the trigger volume, tagged "Map", that marks an island's area.
class Map : public MapBase {};

} // namespace Reelmoor
