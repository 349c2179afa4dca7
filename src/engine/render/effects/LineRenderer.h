#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Reelmoor {

// A ribbon through points of the world, turned to the camera and never thinner than a pixel.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float width = 0.02f;
    float startGap = 0; // metres of the first stretch that are left out
    Material material;
    // Lies level instead, like a marking on the ground.
    bool flat = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
};

} // namespace Reelmoor
