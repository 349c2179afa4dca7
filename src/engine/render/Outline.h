#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Reelmoor {

// A bright edge round the meshes of its object and its descendants, while it is enabled.
class Outline : public Renderer {
public:
    Color color = Color::Rgb(0xFFF27A);
    float width = 0.07f;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
};

} // namespace Reelmoor
