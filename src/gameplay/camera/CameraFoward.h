#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

// Keeps its object turned the way the main camera looks.
class CameraFoward : public TickableBehaviour {
public:
    void OnTickableUpdated(float) override
    {
        if (main)
            Object().SetForward(main->Object().Forward());
    }

private:
    void Start() override { main = Camera::Main(); }

    Ref<Camera> main;
};

} // namespace Reelmoor
