#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/gl/Shader.h"

namespace Reelmoor {

// Uses a shader that includes world.glsl and gives it that file's uniforms.
inline Shader& UseInWorld(Shader& shader, const View& view, const Lighting& lighting)
{
    return shader.Use()
        .Set("viewProjection", view.ViewProjection())
        .Set("eye", view.position)
        .Set("toSun", lighting.toSun)
        .Set("hazeColor", lighting.haze)
        .Set("hazeDistance", lighting.hazeDistance);
}

} // namespace Reelmoor
