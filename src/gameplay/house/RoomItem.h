#pragma once

#include "data/types/WorldTypes.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// A piece of the house, hidden until it is built. Its object is named after its row of the house table.
class RoomItem : public Component {
public:
    void ShowComponent();
    void HideComponent();
    bool IsBuilt() const;

    Reelmoor::HouseRoom HouseRoom{};
    int id = 0; // its step in the room's order of building
    Ref<SceneObject> houseComponent;

private:
    void OnValidate() override;
    void Awake() override;
    void Start() override;

    Vec3 originalScale{1};
};

// On a room: numbers the pieces below it, from 1.
class RoomItemManager : public Component {
private:
    void OnValidate() override;
};

} // namespace Reelmoor
