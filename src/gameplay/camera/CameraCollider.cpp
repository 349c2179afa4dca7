#include "gameplay/camera/CameraCollider.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Reelmoor {
namespace {

constexpr float restingOffer = 1;

} // namespace

void CameraCollider::SetTarget(SceneObject& target)
{
    constexpr float fieldOfView = 60;
    _target = target;
    _cam->Get<Camera>().SetFieldOfView(fieldOfView);
    _cam->SetLocalRotation({});
}

void CameraCollider::SetDistancePlayerMax(float value)
{
    constexpr float seconds = 0.4f;
    tween::Field(this, dis_max, value, seconds);
}

void CameraCollider::ZoomIn(bool isHold)
{
    constexpr float heldOffer = -1, holdSeconds = 5, punchOffer = 0.7f, punchSeconds = 0.08f;
    if (isHold) {
        _tZoom.Kill();
        _tZoom = tween::Field(this, offer, heldOffer, holdSeconds);
    } else if (!std::exchange(_isZoom, true)) {
        tween::Sequence(this)
            .Append(tween::Field(this, offer, punchOffer, punchSeconds))
            .Append(tween::Field(this, offer, restingOffer, punchSeconds))
            .OnComplete([this] { _isZoom = false; });
    }
}

void CameraCollider::ZoomOut()
{
    constexpr float seconds = 0.5f;
    _tZoom.Kill();
    tween::Field(this, offer, restingOffer, seconds);
}

void CameraCollider::SetPosition(float distance)
{
    const float length = std::clamp(Lerp(std::abs(_cam->LocalPosition().z), distance, 0.5f), dis_min, dis_max);
    _cam->SetLocalPosition({0, 0, -(length + offer)});
}

Vec3 CameraCollider::SlideAside()
{
    constexpr float shoulder = 1.6f, swingDegrees = -26, clearance = 0.3f, rate = 4;
    lean = Lerp(isOverShoulder ? 1.f : 0.f, lean, std::exp(-rate * Time::Delta()));
    if (lean < 0.001f)
        lean = 0;
    Object().SetRotation(AngleAxis(swingDegrees * lean, axis::Up) * Object().Parent()->Rotation());
    float aside = shoulder * lean;
    if (aside > 0)
        if (const auto wall = physics::Raycast(_target->Position(), Object().Right(), aside + clearance, _layerMask))
            aside = std::max(0.f, wall->distance - clearance);
    Object().SetLocalPosition(Object().LocalRotation() * axis::Right * aside);
    return Object().Right() * aside;
}

void CameraCollider::Crane()
{
    constexpr float roomy = 4, cramped = 1.5f, highest = 0.55f;
    const float length = -_cam->LocalPosition().z;
    Object().SetPosition(Object().Position() + axis::Up * (highest * InverseLerp(roomy, cramped, length)));
}

void CameraCollider::LateUpdate()
{
    constexpr float reach = 100, clearance = 0.1f;
    if (!_target || isCamCut)
        return;
    const auto wall = physics::Raycast(_target->Position() + SlideAside(), -_cam->Forward(), reach, _layerMask);
    // The length read back includes the offer, so the camera settles two offers beyond what it is given.
    // Left uncorrected, that is inside the wall.
    SetPosition(wall ? wall->distance - clearance - 2 * restingOffer : dis_max);
    Crane();
    _cam->Get<Camera>().clearDistance = std::min(-_cam->LocalPosition().z, OnFootDistance + 2 * restingOffer);
}

} // namespace Reelmoor
