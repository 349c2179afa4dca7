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

float CameraCollider::RoomBehind(float degrees) const
{
    const Vec3 back = AngleAxis(degrees, axis::Up) * (Object().ParentRotation() * -axis::Forward);
    const float wanted = dis_max + restingOffer;
    const auto wall = physics::Raycast(_target->Position(), back, wanted, _layerMask);
    return wall ? wall->distance : wanted;
}

// In a narrow room, the camera turns round its target to where there is room, and back once there is room behind.
void CameraCollider::SeekRoom()
{
    // Gently, and the shorter way: a swing right across the player's back loses them.
    constexpr float roomy = 1.8f, betterBy = 0.5f, preferAhead = 0.004f, preferNear = 0.004f, rate = 2;
    constexpr float turns[] = {0, 40, -40, 80, -80};
    const auto score = [this](float degrees) {
        return RoomBehind(degrees) - preferAhead * std::abs(degrees) - preferNear * std::abs(degrees - roomTurn);
    };
    if (RoomBehind(0) >= roomy) {
        roomTurn = 0;
    } else {
        float best = roomTurn, bestScore = score(roomTurn) + betterBy;
        for (const float degrees : turns)
            if (const float each = score(degrees); each > bestScore)
                best = degrees, bestScore = each;
        roomTurn = best;
    }
    turned = Lerp(roomTurn, turned, std::exp(-rate * Time::Delta()));
}

void CameraCollider::SeekSight()
{
    // The body is measured a little below the head, which the boom keeps in sight: a swimmer's shoulders.
    constexpr float bodyDrop = 0.8f, steepest = 70, clearance = 0.1f, rate = 3;
    constexpr float raises[] = {0, 10, 20, 30, 40};
    const Vec3 head = _target->Position(), body = head - axis::Up * bodyDrop;
    // Most of the time the body is in sight of where the camera already is, and there is nothing to look for.
    const Vec3 seen = _cam->Position();
    if (raised < 0.01f && !physics::Raycast(body, seen - body, glm::distance(seen, body), _layerMask)) {
        raised = 0;
        return;
    }
    const float length = -_cam->LocalPosition().z;
    const Quat heading = AngleAxis(turned, axis::Up) * Object().ParentRotation();
    const float pitch = glm::degrees(std::asin(-(heading * axis::Forward).y));
    float wanted = 0;
    for (const float degrees : raises) {
        if (pitch + degrees > steepest)
            break;
        // Where the boom would put the camera, in front of any wall.
        const Vec3 back = heading * AngleAxis(degrees, axis::Right) * -axis::Forward;
        const auto wall = physics::Raycast(head, back, length, _layerMask);
        const Vec3 eye = head + back * (wall ? std::max(wall->distance - clearance, 0.f) : length);
        if (!physics::Raycast(body, eye - body, glm::distance(eye, body), _layerMask)) {
            wanted = degrees;
            break;
        }
    }
    raised = Lerp(wanted, raised, std::exp(-rate * Time::Delta()));
}

Vec3 CameraCollider::SlideAside()
{
    constexpr float shoulder = 1.6f, swingDegrees = -26, clearance = 0.3f, rate = 4;
    lean = Lerp(isOverShoulder ? 1.f : 0.f, lean, std::exp(-rate * Time::Delta()));
    if (lean < 0.001f)
        lean = 0;
    Object().SetRotation(AngleAxis(swingDegrees * lean + turned, axis::Up) * Object().ParentRotation() *
                         AngleAxis(raised, axis::Right));
    float aside = shoulder * lean;
    if (aside > 0)
        if (const auto wall = physics::Raycast(_target->Position(), Object().Right(), aside + clearance, _layerMask))
            aside = std::max(0.f, wall->distance - clearance);
    Object().SetLocalPosition(Object().LocalRotation() * axis::Right * aside);
    return Object().Right() * aside;
}

void CameraCollider::Crane()
{
    // Between walls it goes on up, under any ceiling, and looks down on its target from over their head.
    constexpr float roomy = 4, cramped = 1.5f, highest = 0.55f, walledIn = 0.3f, overhead = 1.3f, clearance = 0.2f;
    constexpr float steepest = 80; // degrees below the horizon
    const float length = -_cam->LocalPosition().z;
    float rise = highest * InverseLerp(roomy, cramped, length);
    float climb = overhead * InverseLerp(cramped, walledIn, length);
    if (climb > 0)
        if (const auto ceiling = physics::Raycast(Object().Position(), axis::Up, rise + climb + clearance, _layerMask))
            climb = std::max(0.f, std::min(climb, ceiling->distance - clearance - rise));
    Object().SetPosition(Object().Position() + axis::Up * (rise + climb));

    const float pitch = glm::degrees(std::asin(-Object().Forward().y));
    const float tilt =
        std::min(glm::degrees(std::atan2(climb, std::max(length, 0.01f))), std::max(0.f, steepest - pitch));
    _cam->SetLocalRotation(AngleAxis(tilt, axis::Right));
}

void CameraCollider::LateUpdate()
{
    constexpr float reach = 100, clearance = 0.1f;
    if (!_target || isCamCut)
        return;
    SeekRoom();
    SeekSight();
    const auto wall = physics::Raycast(_target->Position() + SlideAside(), -Object().Forward(), reach, _layerMask);
    // The length read back includes the offer, so the camera settles two offers beyond what it is given.
    // Left uncorrected, that is inside the wall.
    SetPosition(wall ? wall->distance - clearance - 2 * restingOffer : dis_max);
    // Nor may the least length or the offer take it there: in a narrow room it comes in closer still.
    if (wall && -_cam->LocalPosition().z > wall->distance - clearance)
        _cam->SetLocalPosition({0, 0, -std::max(wall->distance - clearance, 0.f)});
    Crane();
    _cam->Get<Camera>().clearDistance = std::min(-_cam->LocalPosition().z, OnFootDistance + 2 * restingOffer);
}

} // namespace Reelmoor
