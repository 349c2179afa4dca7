#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Reelmoor {

// Keeps its object turned the way the main camera looks.
class CameraFoward : public TickableBehaviour {
public:
    void OnTickableUpdated(float) override
    {
        if (!main)
            return;
        // Unless the camera or the parent turned, or something else turned it, the same turn would come again.
        const Facing now{main->Object().Forward(), Object().ParentRotation(), Object().LocalRotation()};
        if (now == facing)
            return;
        Object().SetForward(now.forward);
        facing = Facing{now.forward, now.parentTurn, Object().LocalRotation()};
    }

private:
    struct Facing {
        Vec3 forward;
        Quat parentTurn, turn;
        bool operator==(const Facing&) const = default;
    };

    void Start() override { main = Camera::Main(); }

    Ref<Camera> main;
    std::optional<Facing> facing;
};

} // namespace Reelmoor
