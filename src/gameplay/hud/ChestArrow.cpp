/*
 * Moves an arrow on the HUD each frame to the treasure chest, or to the edge of a boundary in its
 * direction. Events set and clear the chest's object; UpdateChestArrow turns its position into a
 * screen point, and PlaceArrow, which works from its arguments alone, picks the place and the
 * angle.
 */
#include "gameplay/hud/ChestArrow.h"

#include "core/events/EventManager.h"
#include "data/events/RewardEvents.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Reelmoor {

ArrowPlacement PlaceArrow(Vec3 target, const Rect& boundary, float screenWidth, float margin)
{
    constexpr float right = 0, up = 90, left = 180, down = 270;
    const bool isBehind = target.z < 0;
    // Behind the camera left and right are swapped: on a screen 1920 wide, 300 becomes 1620.
    const Vec2 point(isBehind ? screenWidth - target.x : target.x, target.y);
    if (target.z > 0 && boundary.Contains(point))
        return {point, right};

    const Vec2 low = boundary.min + margin, high = boundary.max - margin;
    const Vec2 inside = glm::clamp(point, low, high), away = point - boundary.Center();
    if (isBehind)
        return {{inside.x, low.y}, down};
    // The larger offset picks the edge: 400 right and 300 down of the centre gives the right edge,
    // with the height kept within the margins.
    if (std::abs(away.x) > std::abs(away.y))
        return away.x > 0 ? ArrowPlacement{{high.x, inside.y}, right} : ArrowPlacement{{low.x, inside.y}, left};
    return away.y > 0 ? ArrowPlacement{{inside.x, high.y}, up} : ArrowPlacement{{inside.x, low.y}, down};
}

void ChestArrow::OnEnable()
{
    EventManager& events = EventManager::Instance();
    events.AddListener<ChestSpawnedEvent>(
        this, [this](const ChestSpawnedEvent& e) { _currentChestTransform = e.ChestTransform; });
    events.AddListener<ChestOpenedEvent>(this, [this] { _currentChestTransform = nullptr; });
}

void ChestArrow::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void ChestArrow::UpdateChestArrow()
{
    constexpr float margin = 50;
    chestArrow->SetActive(_currentChestTransform != nullptr);
    if (!_currentChestTransform)
        return;
    const auto [position, degrees] =
        PlaceArrow(Camera::Main()->WorldToScreenPoint(_currentChestTransform->Position()),
                   _boundaryImageRect->ScreenRect(), Screen::Size().x, margin * Canvas::Scale());
    chestArrow->SetPosition(Vec3(position, 0));
    chestArrow->SetEulerAngles({0, 0, degrees});
    // The picture turned with its arrow on the line above, so it is set upright afterwards.
    picture->SetEulerAngles({});
}

} // namespace Reelmoor
