#pragma once

#include "engine/scene/Scene.h"
#include "gameplay/camera/TouchField.h"

#include <algorithm>

namespace Reelmoor {

// A plain orbit by dragging, for a camera of its own. The follow rig does not use it.
class CameraController : public Component {
public:
    float sensivity = 0.2f;
    float minX = 0, maxX = 60; // pitch
    Ref<TouchField> touchField;
    Ref<SceneObject> cameraRoot;

private:
    void OnValidate() override { touchField = Scene::Current().Find<TouchField>(); }

    void Update() override
    {
        xInput += touchField->TouchDist.x * sensivity;
        yInput = std::clamp(yInput + touchField->TouchDist.y * sensivity, minX, maxX);
        cameraRoot->SetEulerAngles({yInput, xInput, 0});
    }

    float xInput = 0, yInput = 0;
};

} // namespace Reelmoor
