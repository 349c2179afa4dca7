#pragma once

#include "engine/render/effects/ParticleSettings.h"
#include "engine/render/gl/Texture.h"

#include <span>
#include <string>
#include <vector>

namespace Reelmoor {

struct Lighting;
struct View;

// Unlit, see-through quads and ribbons of one texture, drawn in one call in the order they were added.
class SpriteBatch {
public:
    // The texture coordinates of a quad's top left and bottom right.
    struct Patch {
        Vec2 topLeft, bottomRight;

        Vec2 Center() const { return (topLeft + bottomRight) / 2.f; }
    };

    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
        Vec2 leftUv, rightUv;
    };

    // An SVG asset at its own size, loaded once with the options of the first call.
    static const Texture& LoadTexture(const std::string& asset, TextureOptions options);
    static const Texture& ParticleAtlas();
    static Patch AtlasPatch(ParticlePicture picture);

    // `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Patch patch, Color color, float additive = 0);
    // It is turned to the eye, or lies level when there is none.
    void AddRibbon(std::span<const RibbonPoint> points, std::optional<Vec3> eye, float additive = 0);

    bool IsEmpty() const { return indices.empty(); }
    void Draw(const Texture& texture, const View& view, const Lighting& lighting) const;

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        std::uint32_t color;
    };

    // Joins the last two pairs of corners.
    void CloseQuad();

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};

} // namespace Reelmoor
