#include "engine/render/passes/DrawList.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/passes/SkyPass.h"

#include <ranges>

namespace Reelmoor {

float DrawList::PixelSizeAt(Vec3 point) const
{
    return glm::distance(point, view.position) * 2 * std::tan(glm::radians(view.fieldOfView) / 2) / pixelHeight;
}

void DrawList::UseStudioLighting()
{
    lighting.toSun = view.rotation * glm::normalize(Vec3(-0.45f, 0.6f, -0.66f));
    lighting.hazeDistance = NoHaze;
}

void DrawList::Draw() const
{
    // What shows through shallows with no bed behind them is more sea.
    gl::Clear(background.value_or(sea ? sea->shallow : lighting.horizon));

    // Near to far, and the sky after them, so that hidden pixels are never shaded.
    MeshPass solids(view, lighting);
    for (const MeshDraw& mesh : meshes | std::views::reverse)
        if (!mesh.material->IsBlended())
            solids.Draw(mesh);
    // What follows is few triangles over much of the screen: the last solids are filled while it is laid out.
    gl::HandOver();
    if (!background)
        DrawSky(view, lighting, time);
    if (sea)
        DrawSea(*sea, view, lighting, time);

    if (!shadows.IsEmpty())
        shadows.Draw(SpriteBatch::ParticleAtlas(), view, lighting);
    MeshPass seeThrough(view, lighting);
    for (const MeshDraw& mesh : meshes)
        if (mesh.material->IsBlended())
            seeThrough.Draw(mesh);
    for (const auto& [texture, batch] : textured)
        batch.Draw(*texture, view, lighting);
    if (!effects.IsEmpty())
        effects.Draw(SpriteBatch::ParticleAtlas(), view, lighting);
}

} // namespace Reelmoor
