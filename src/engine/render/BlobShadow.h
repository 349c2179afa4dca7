#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/LayerMask.h"

namespace Reelmoor {

// A soft round shadow on the ground below its object, fading as the object rises. All are one draw call.
class BlobShadow : public Renderer {
public:
    explicit BlobShadow(float radius = 0.7f);

    float radius;
    float opacity = 0.36f;
    // The colliders it falls on. With none of the layers, it lies level at the object itself.
    LayerMask groundMask = MaskOf(0);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
};

} // namespace Reelmoor
