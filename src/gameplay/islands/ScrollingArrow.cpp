/*
 * Stretches a textured line from the player to a target and repeats the arrow texture in step with
 * its length.
 */
#include "gameplay/islands/ScrollingArrow.h"

#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

void ScrollingArrow::UpdateLineTarget()
{
    if (!player || !target)
        return;
    line->points = {player->Position() + axis::Up, target->Position()};
    // At 1.5 arrows a metre, a 10 m line repeats the texture 15 times.
    line->material.textureScale = {glm::distance(line->points[0], line->points[1]) * deltaDistance, 1};
}

void ScrollingArrow::Start()
{
    line->material = arrowMaterial;
    UpdateLineTarget();
}

} // namespace Reelmoor
