/*
 * Builds a boom rig that carries the main camera, a second world camera that starts disabled, and
 * a touch area covering the screen. The rig takes its place from the player's pointLookAt, so the
 * player has to be built before. The focus camera and the touch field are left on the UI manager,
 * where later builders find them.
 */
#include "scenes/game/GameSceneParts.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FocusCamera.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/TouchField.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

Camera& AddWorldCamera(SceneObject& object)
{
    auto& camera = object.Add<Camera>();
    camera.cullingMask = AllLayers & ~MaskOf(layers::Preview);
    return camera;
}

} // namespace

void AddCameras(GameSceneParts& scene)
{
    constexpr float startPitch = 14;
    const SceneObject& target = *scene.controller.player->pointLookAt;
    auto& rig = SceneObject::Create("CameraRig").Add<FollowPlayer>();
    rig.Object().SetPosition(target.Position());
    // Takes only the yaw from the player. Pitch starts at the fixed value and roll at zero.
    rig.Object().SetEulerAngles({startPitch, target.EulerAngles().y, 0});
    rig.po = rig.Object().AddChild("Pivot");
    rig._cameraCollider = rig.Object().AddChild("Boom").Add<CameraCollider>();
    SceneObject& eye = rig._cameraCollider->Object().AddChild("MainCamera");
    // Back along the boom's own forward axis, so turning the rig swings the eye around the player.
    eye.SetLocalPosition(-axis::Forward * CameraCollider::OnFootDistance);
    AddWorldCamera(eye).MakeMain();
    rig._cameraCollider->_cam = eye;

    SceneObject& focus = SceneObject::Create("FocusCamera");
    AddWorldCamera(focus).SetEnabled(false);
    scene.ui.focusCamera = focus.Add<FocusCamera>();

    // Behind every control, so that it gets only the touches nothing else wants.
    SceneObject& field = scene.ui.Object().AddChild("TouchField");
    field.SetSiblingIndex(0);
    scene.ui.touchField = field.Add<TouchField>();
    scene.ui.touchField->Rectangle().CoverScreen();
}

} // namespace Reelmoor
