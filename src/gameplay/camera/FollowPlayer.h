#pragma once

#include "core/singleton/Singleton.h"

namespace Reelmoor {

class Camera;
class CameraCollider;
class TouchField;

// The root of the third-person camera rig: it follows its target and is turned by dragging.
class FollowPlayer : public Singleton<FollowPlayer> {
public:
    void Init() override {}
    void SetTarget(SceneObject& value);
    // Behind the target, looking down on it.
    void SetInfo();
    // Behind the yaw `y`.
    void ResetCam(float x, float y, float z);
    Reelmoor::CameraCollider& CameraCollider() const { return *_cameraCollider; }

    Ref<TouchField> _touchField;
    Ref<Reelmoor::CameraCollider> _cameraCollider;
    Ref<Camera> _mainCamera;
    Ref<SceneObject> target;
    Ref<SceneObject> po;       // takes the drag's pitch without limit
    float smooth_speed = 0.3f; // share of the way to the target covered in a 60th of a second
    float speedRotate = 0.2f;  // degrees for a pixel of drag
    float minY = 2, maxY = 65; // pitch

private:
    void OnValidate() override;
    void Start() override;
    void Update() override;
};

} // namespace Reelmoor
