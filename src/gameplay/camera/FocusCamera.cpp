#include "gameplay/camera/FocusCamera.h"

#include "core/events/EventManager.h"
#include "data/SceneContract.h"
#include "data/events/GameplayEvents.h"
#include "engine/device/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/boats/BoatController.h"
#include "gameplay/player/Player.h"

namespace Reelmoor {
namespace {

constexpr float flightSeconds = 0.5f;
constexpr LayerMask clutter = MaskOf(layers::Guide, layers::Bot);
constexpr LayerMask playersParty = MaskOf(layers::Player, layers::Fish, layers::Pet);

// A player who faces a wall or a counter turns until there is room for a camera at `viewpoint`, which turns with them.
void TurnToOpenSpace(SceneObject& player, const SceneObject& viewpoint)
{
    constexpr float chestHeight = 1, clearance = 0.5f;
    const Vec3 chest = player.Position() + axis::Up * chestHeight, toViewpoint = viewpoint.Position() - chest;
    for (const float degrees : {0.f, 180.f, 90.f, -90.f}) {
        const Quat turn = AngleAxis(degrees, axis::Up);
        if (!physics::Raycast(chest, glm::normalize(turn * toViewpoint), glm::length(toViewpoint) + clearance,
                              MaskOf(layers::Default) | MaskOf(layers::Obstacle)))
            return player.SetRotation(turn * player.Rotation());
    }
}

// Close-ups are composed for 16:9, with the subject beside a sheet. A squarer screen must keep their width.
float FieldOfViewForScreen(float composed)
{
    const float widening = std::max(16.f / 9 * Screen::Size().y / Screen::Size().x, 1.f);
    return glm::degrees(2 * std::atan(std::tan(glm::radians(composed) / 2) * widening));
}

} // namespace

void FocusCamera::SetFocus(bool skipRotation)
{
    if (!main || !target || !lockAt) {
        Log::Error("Main camera, target or lockAt is not set.");
        return;
    }
    StopFlying();
    // Customers would stand in the way of a trader, but the player is the very thing the bag and the outfit shop show.
    const bool showsPlayer = lockAt->IsWithin(ThePlayer().Object());
    if (showsPlayer && !ThePlayer().isCannotMove)
        TurnToOpenSpace(ThePlayer().Object(), *target);
    focusCamera->cullingMask = _originalCullingMask & ~(showsPlayer ? clutter : clutter | playersParty);
    // What comes between the close-up and the player dissolves, as for the follow camera, out to a little past the
    // player so that a mast just before them goes too. The boat they ride is made sheer for it meanwhile.
    constexpr float pastThePlayer = 1.2f;
    focusCamera->clearDistance =
        showsPlayer ? pastThePlayer * glm::distance(target->Position(), lockAt->Position()) : 0;
    if (showsPlayer && ThePlayer().IsOnBoat() && ThePlayer()._boatController)
        for (MeshRenderer* part : ThePlayer()._boatController->Object().FindAllInChildren<MeshRenderer>()) {
            part->isSheer = true;
            sheerBoat.push_back(*part);
        }
    main->SetEnabled(false);
    focusCamera->SetEnabled(true);

    const SceneObject& start = sourceCam ? *sourceCam : main->Object();
    Object().SetPosition(start.Position());
    Object().SetRotation(start.Rotation());
    focusCamera->SetFieldOfView(main->FieldOfView());
    ZoomTo(FieldOfViewForScreen(composedFieldOfView));
    tweenerMove = tween::Move(this, Object(), target->Position(), flightSeconds);
    if (!skipRotation)
        tweeneRotation =
            tween::Rotate(this, Object(), LookRotation(lockAt->Position() - target->Position()), flightSeconds);

    ThePlayer().isCannotMove = true;
    ThePlayer().UseJoystick(false);
}

void FocusCamera::SetOutFocus()
{
    if (!main)
        main = Camera::Main();
    ThePlayer().UseJoystick(true);
    StopFlying();
    ZoomTo(main->FieldOfView());
    tweenerMove = tween::Move(this, Object(), main->Object().Position(), flightSeconds);
    tweeneRotation = tween::Rotate(this, Object(), main->Object().Rotation(), flightSeconds).OnComplete([this] {
        main->SetEnabled(true);
        focusCamera->SetEnabled(false);
    });
    focusCamera->cullingMask = _originalCullingMask;
    focusCamera->clearDistance = 0;
    for (const Ref<MeshRenderer>& part : std::exchange(sheerBoat, {}))
        if (part)
            part->isSheer = false;
    target = lockAt = sourceCam = nullptr;
    ThePlayer().isCannotMove = false;
}

void FocusCamera::OnValidate()
{
    main = Camera::Main();
    focusCamera = Object().Get<Camera>();
}

void FocusCamera::Start()
{
    focusCamera->SetEnabled(false);
    _originalCullingMask = focusCamera->cullingMask;
    composedFieldOfView = focusCamera->FieldOfView();
    EventManager::Instance().AddListener(this, &FocusCamera::OnFocus);
    EventManager::Instance().AddListener<OutFocusCameraEvent>(this, [this] { SetOutFocus(); });
}

// A player who was caught in mid-jump comes down after the flight was aimed.
void FocusCamera::LateUpdate()
{
    constexpr float rate = 10;
    if (!target || tweenerMove.IsActive() || !focusCamera->IsEnabled())
        return;
    const Vec3 position = Object().Position();
    Object().SetPosition(
        {position.x, Lerp(target->Position().y, position.y, std::exp(-rate * Time::Delta())), position.z});
}

void FocusCamera::OnFocus(const FocusCameraEvent& event)
{
    target = event.target;
    lockAt = event.lookAt;
    sourceCam = event.sourceCam;
    SetFocus(event.skipRotation);
}

void FocusCamera::ZoomTo(float degrees)
{
    zoom = tween::Property(this, *focusCamera, &Camera::FieldOfView, &Camera::SetFieldOfView, degrees, flightSeconds);
}

void FocusCamera::StopFlying()
{
    zoom.Kill();
    tweenerMove.Kill();
    tweeneRotation.Kill();
}

} // namespace Reelmoor
