/*
 * Redraws a two-point line from the player to the target on each update and places an optional
 * arrow head along it, both raised by the same height.
 */
#pragma once

#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

// A plain guide line at head height, with an arrow head near its far end.
class ArrowToTarget : public Component {
public:
    Ref<SceneObject> player, target;
    Template arrowHeadTemplate;

private:
    void Start() override
    {
        line = Object().Get<LineRenderer>();
        if (arrowHeadTemplate)
            arrowHead = arrowHeadTemplate.Instantiate(&Object());
    }

    void Update() override
    {
        constexpr float height = 2, headAt = 0.9f;
        // With either end missing, the line and the head stay as they were last drawn.
        if (!player || !target)
            return;
        const Vec3 start = player->Position() + axis::Up * height, end = target->Position() + axis::Up * height;
        line->points = {start, end};
        if (arrowHead) {
            // On a 10 m line the head sits 9 m from the player.
            arrowHead->SetPosition(Lerp(start, end, headAt));
            arrowHead->SetForward(end - start);
        }
    }

    Ref<LineRenderer> line;
    Ref<SceneObject> arrowHead;
};

} // namespace Reelmoor
