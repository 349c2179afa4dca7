#include "gameplay/islands/IslandLabelPanel.h"

#include "data/SceneContract.h"
#include "engine/device/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "gameplay/camera/CameraCollider.h"
#include "gameplay/camera/FollowPlayer.h"

#include <fmt/format.h>

#include <cmath>

namespace Reelmoor {
namespace {

// Not behind the HUD's side columns or what fishing shows, nor behind a house or a hill, which it would seem to name.
bool IsInTheClear(const SceneObject& island, const Camera& camera, float screenX)
{
    constexpr float questColumn = 560, buttonColumn = 260, nearby = 120;
    if (screenX < questColumn * Canvas::Scale() || screenX > Screen::Size().x - buttonColumn * Canvas::Scale())
        return false;
    if (FollowPlayer::Instance()->CameraCollider().isOverShoulder)
        return false;
    const Vec3 eye = camera.Object().Position();
    return !physics::Raycast(eye, Normalized(island.Position() - eye), nearby,
                             MaskOf(layers::Default, layers::Obstacle));
}

} // namespace

void IslandLabelPanel::SetInfo(int id, const SceneObject* target, const SceneObject& island, const Camera& camera)
{
    SetTargetBase(target, island, camera, islandInfoList.at(std::size_t(id)));
}

void IslandLabelPanel::SetTargetBase(const SceneObject* target, const SceneObject& island, const Camera& camera,
                                     IslandInfo& info)
{
    // The sea is made to sound wider than it is.
    constexpr long exaggeration = 3, nearDistance = 200;
    if (!target)
        return;
    const long distance = std::lrint(glm::distance(target->Position(), island.Position()));
    RectTransform& rect = *info.islandRect;
    rect.Object().SetActive(distance > nearDistance);
    if (distance <= nearDistance)
        return;
    if (std::exchange(info.shownDistance, distance) != distance)
        info.distanceTxt->SetText(fmt::format("{}m", exaggeration * distance));
    // The horizon is often behind the HUD's top row, whose captions would run into the name.
    constexpr float topRow = 170;
    const float highest = Screen::Size().y - (topRow + rect.Size().y / 2) * Canvas::Scale();
    const Vec3 point = camera.WorldToScreenPoint(island.Position());
    rect.Object().SetPosition({point.x, std::min(point.y, highest), 0});

    constexpr float fadeSeconds = 0.25f;
    auto& fade = rect.Object().Get<CanvasGroup>();
    fade.SetAlpha(fade.Alpha() + (IsInTheClear(island, camera, point.x) ? 1.f : -1.f) * Time::Delta() / fadeSeconds);
}

void IslandLabelPanel::SetDisiableIslande(int id)
{
    islandInfoList.at(std::size_t(id)).islandRect->Object().SetActive(false);
}

} // namespace Reelmoor
