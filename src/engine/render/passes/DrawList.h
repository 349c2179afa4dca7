#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/SeaPass.h"
#include "engine/render/passes/SpriteBatch.h"

namespace Reelmoor {

// All that one view shows. Add to it from far to near.
struct DrawList {
    struct TexturedBatch {
        const Texture* texture;
        SpriteBatch batch;
    };

    View view;
    Lighting lighting;
    std::optional<Color> background; // in place of the sky
    double time = 0;
    float pixelHeight = 720;

    std::vector<MeshDraw> meshes;
    std::optional<SeaDraw> sea;
    SpriteBatch shadows, effects; // of the particle atlas
    std::vector<TexturedBatch> textured;

    // How many metres a pixel covers at that point.
    float PixelSizeAt(Vec3 point) const;
    // Lights it like a portrait: the sun over the viewer's left shoulder, and no haze.
    void UseStudioLighting();

    // Clears the bound framebuffer and draws into it.
    void Draw() const;
};

} // namespace Reelmoor
