#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class RectTransform;

struct ArrowPlacement {
    Vec2 position;
    float degrees = 0; // anticlockwise from pointing right
};

// On the target while that is inside the boundary; otherwise `margin` in from the edge that it lies beyond.
// The target is a screen point whose z is its depth, negative behind the camera.
ArrowPlacement PlaceArrow(Vec3 target, const Rect& boundary, float screenWidth, float margin);

// Points at the treasure chest from when it appears until it is opened.
class ChestArrow : public Component {
public:
    Ref<SceneObject> chestArrow;
    Ref<SceneObject> picture; // within the arrow; it stays upright
    Ref<RectTransform> _boundaryImageRect;

    // After the camera has moved.
    int ExecutionOrder() const override { return 2000; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateChestArrow(); }
    void UpdateChestArrow();

    Ref<SceneObject> _currentChestTransform;
};

} // namespace Reelmoor
