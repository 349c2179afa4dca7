#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerListener.h"

namespace Reelmoor {

// Turns a model as a finger drags across it.
class SkinPreviewZone final : public Component, public IPointerListener {
public:
    void ResetPlayerView() { target->SetLocalRotation({}); }

    void OnPointerDown(const PointerEvent& event) override { lastPointerPos = event.position; }
    void OnDrag(const PointerEvent& event) override;

    Ref<SceneObject> target;
    float rotationSpeed = 0.5f; // degrees a pixel

private:
    Vec2 lastPointerPos;
};

} // namespace Reelmoor
