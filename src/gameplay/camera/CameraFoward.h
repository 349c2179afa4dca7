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
        const Vec3 forward = main->Object().Forward();
        // Nothing above it or in it turned since it was last seen facing the camera: only the camera can have,
        // and this is cheaper than working the turns out.
        if (facing && forward == facing->forward && Object().UnturnedSince(facedAt))
            return;
        // Unless the camera or the parent turned, or something else turned it, the same turn would come again.
        const Facing now{forward, Object().ParentRotation(), Object().LocalRotation()};
        if (now != facing) {
            Object().SetForward(now.forward);
            facing = Facing{now.forward, now.parentTurn, Object().LocalRotation()};
        }
        facedAt = Transform::EditCount();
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
    std::uint64_t facedAt = 0; // the count of edits when it was last seen facing the camera
};

} // namespace Reelmoor
