#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class LineRenderer;

// The guide line of running arrows from the player to a target. It redraws itself while it is shown.
class ScrollingArrow : public Component {
public:
    void SetTarget(Ref<SceneObject> value) { target = value; }
    void UpdateLineTarget();

    Ref<SceneObject> player, target;
    Material arrowMaterial;
    Ref<LineRenderer> line;
    float deltaDistance = 1.5f; // arrows a metre

private:
    void Start() override;
    void LateUpdate() override { UpdateLineTarget(); }
};

} // namespace Reelmoor
