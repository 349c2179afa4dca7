#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

class Camera;
class MeshRenderer;
struct FocusCameraEvent;

// The second camera, which flies to whatever a screen wants to show and holds the player meanwhile.
class FocusCamera : public Component {
public:
    void SetFocus(bool skipRotation = false);
    void SetOutFocus();

    Ref<Camera> main, focusCamera;
    Ref<SceneObject> target, lockAt;
    Ref<SceneObject> sourceCam; // where the flight starts; the main camera when empty

private:
    void OnValidate() override;
    void Start() override;
    void LateUpdate() override;
    void OnFocus(const FocusCameraEvent& event);
    void ZoomTo(float degrees);
    void StopFlying();

    LayerMask _originalCullingMask = AllLayers;
    std::vector<Ref<MeshRenderer>> sheerBoat; // made sheer for the close-up, and given back after it
    float composedFieldOfView = 0;
    Tween tweenerMove, tweeneRotation, zoom;
};

} // namespace Reelmoor
