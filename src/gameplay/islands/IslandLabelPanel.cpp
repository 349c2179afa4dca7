#include "gameplay/islands/IslandLabelPanel.h"

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <cmath>

namespace Reelmoor {

void IslandLabelPanel::SetInfo(int id, const SceneObject* target, const SceneObject& island, const Camera& camera)
{
    const IslandInfo& info = islandInfoList.at(std::size_t(id));
    SetTargetBase(target, island, camera, *info.distanceTxt, *info.islandRect);
}

void IslandLabelPanel::SetTargetBase(const SceneObject* target, const SceneObject& island, const Camera& camera,
                                     Label& text, RectTransform& rect)
{
    // The sea is made to sound wider than it is.
    constexpr long exaggeration = 3, nearDistance = 200;
    if (!target)
        return;
    const long distance = std::lrint(glm::distance(target->Position(), island.Position()));
    rect.Object().SetActive(distance > nearDistance);
    if (distance <= nearDistance)
        return;
    text.SetText(fmt::format("{}m", exaggeration * distance));
    rect.Object().SetPosition(Vec3(Vec2(camera.WorldToScreenPoint(island.Position())), 0));
}

void IslandLabelPanel::SetDisiableIslande(int id)
{
    islandInfoList.at(std::size_t(id)).islandRect->Object().SetActive(false);
}

} // namespace Reelmoor
