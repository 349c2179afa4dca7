#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace Reelmoor {

// A ribbon along the way its object has lately come, narrowing and fading with age.
class TrailRenderer : public Renderer {
public:
    float seconds = 0.4f;
    float width = 0.3f;
    Color color, endColor = colors::White.WithAlpha(0);

    // Switching it off clears it too.
    void Clear() { marks.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    // After whatever moves its object.
    int ExecutionOrder() const override { return 1000; }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void LateUpdate() override;

    std::deque<Mark> marks;
};

} // namespace Reelmoor
