#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

#include <limits>

namespace Reelmoor {

struct DrawList;

// A component that shows something in the world while it is enabled, to the cameras that see its object's layer.
class Renderer : public Component {
public:
    // It is drawn while the distance from the camera to its bounds is in [minDrawDistance, drawDistance).
    float minDrawDistance = 0, drawDistance = std::numeric_limits<float>::infinity();

    // Empty when there is nothing to show.
    virtual Bounds WorldBounds() const = 0;
    // Adds what it shows. Called only when it is in view, so it must not change the game.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Reelmoor
