/*
 * Builds a ribbon from the points anew on each Submit and hands it to a sprite batch: one of its
 * own when the material has a texture, otherwise the shared effects batch. Lengths are measured
 * first, because texture coordinates run by the share of the whole line.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/passes/DrawList.h"

namespace Reelmoor {

Bounds LineRenderer::WorldBounds() const
{
    // With fewer than two points the bounds stay empty, as there is no stretch to draw.
    Bounds bounds;
    if (points.size() >= 2)
        for (const Vec3 point : points)
            bounds.Include(Bounds::Around(point, Vec3(width)));
    return bounds;
}

void LineRenderer::Submit(DrawList& list)
{
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    // Also guards the division by length below, when all points coincide.
    if (length <= 0)
        return;

    const bool isTextured = !material.texture.empty();
    const Vec2 solid = SpriteBatch::AtlasPatch(ParticlePicture::Solid).Center();
    // Only the fraction of the scroll is kept, so u stays small however long the game runs; the
    // texture repeats, so whole turns don't show.
    float u = -float(std::fmod(list.time * material.scrollSpeed, 1));
    std::vector<SpriteBatch::RibbonPoint> ribbon;
    for (const Vec3 point : points) {
        if (!ribbon.empty())
            u += glm::distance(ribbon.back().position, point) / length * material.textureScale.x;
        ribbon.push_back({point, std::max(width, list.PixelSizeAt(point)), material.tint,
                          isTextured ? Vec2(u, 0) : solid, isTextured ? Vec2(u, material.textureScale.y) : solid});
    }
    // Cut after the coordinates are set, so the picture doesn't shift with the gap. A gap of 0.5
    // on a first stretch of 2 moves the start a quarter of the way; a longer gap than the stretch
    // stops at the second point.
    if (startGap > 0) {
        const float share = std::min(startGap / glm::distance(points[0], points[1]), 1.f);
        ribbon[0].position = Lerp(points[0], points[1], share);
        ribbon[0].leftUv = Lerp(ribbon[0].leftUv, ribbon[1].leftUv, share);
        ribbon[0].rightUv = Lerp(ribbon[0].rightUv, ribbon[1].rightUv, share);
    }
    // No mipmaps: a line is mostly seen along its length, where they would smear it.
    if (isTextured)
        list.textured.push_back({&SpriteBatch::LoadTexture(material.texture, {.repeat = true})});
    SpriteBatch& batch = isTextured ? list.textured.back().batch : list.effects;
    batch.AddRibbon(ribbon, flat ? std::nullopt : std::optional(list.view.position), material.additive);
}

} // namespace Reelmoor
