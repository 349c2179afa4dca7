#include "gameplay/camera/FollowPlayer.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/TouchField.h"
#include "gameplay/player/Player.h"

#include <algorithm>

namespace Reelmoor {

void FollowPlayer::SetTarget(SceneObject& value)
{
    target = value;
    _cameraCollider->SetTarget(value);
}

void FollowPlayer::SetInfo()
{
    constexpr float pitch = 35;
    Object().SetLocalEulerAngles({pitch, target ? target->EulerAngles().y : 0, 0});
    po->SetLocalRotation({});
}

void FollowPlayer::ResetCam(float, float y, float)
{
    constexpr float pitch = 45;
    Object().SetEulerAngles({pitch, y, 0});
    po->SetLocalRotation({});
    // Not the player itself: measured from the feet, the boom would meet the ground.
    _cameraCollider->SetTarget(*ThePlayer().pointLookAt);
}

void FollowPlayer::OnValidate()
{
    _mainCamera = Object().FindInChildren<Camera>();
}

void FollowPlayer::Start()
{
    if (!_touchField)
        _touchField = UI().touchField;
}

void FollowPlayer::Update()
{
    // After a jump across the world the camera cuts to behind its target instead of flying there.
    constexpr float cutDistance = 12, framesPerSecond = 60;
    if (!target)
        return;
    SceneObject& root = Object();
    const bool isFar = glm::distance(root.Position(), target->Position()) > cutDistance;
    if (isFar)
        root.SetLocalEulerAngles({root.LocalEulerAngles().x, target->EulerAngles().y, 0});
    // A slow device would otherwise leave the camera far behind.
    const float share = 1 - std::pow(1 - Clamp01(smooth_speed), Time::Delta() * framesPerSecond);
    root.SetPosition(Lerp(root.Position(), target->Position(), isFar ? 1 : share));

    const Vec2 turn = _touchField->TouchDist * speedRotate;
    const Vec3 angles = root.LocalEulerAngles();
    root.SetLocalEulerAngles({std::clamp(DeltaAngle(0, angles.x) + turn.y, minY, maxY), angles.y + turn.x, 0});
    po->Rotate({turn.y, 0, 0});
}

} // namespace Reelmoor
