/*
 * Collects quads and ribbons as corners and indices on the CPU, then uploads and draws them
 * together with one texture. Both kinds of shape add their corners in pairs and leave it to
 * CloseQuad to join the last four. Colours are premultiplied as they are added, so plain and
 * additive sprites can share a draw call.
 */
#include "engine/render/passes/SpriteBatch.h"

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/WorldShader.h"
#include "engine/storage/Assets.h"

namespace Reelmoor {
namespace {

constexpr int AtlasColumns = 4, AtlasRows = 3;

// The colour is always scaled by the full alpha, while `additive` lowers only the stored alpha,
// and with it how much of the background is hidden. An alpha of 0.8 with 0.25 additive stores 0.6;
// fully additive stores 0 and hides nothing.
std::uint32_t Premultiplied(Color color, float additive)
{
    return color.Shaded(color.a).WithAlpha(color.a * (1 - additive)).Packed();
}

} // namespace

const Texture& SpriteBatch::LoadTexture(const std::string& asset, TextureOptions options)
{
    static std::map<std::string, Texture> cache;
    auto found = cache.find(asset);
    // The file is read only on a miss. A map never moves its entries, so references handed out
    // earlier stay valid as more textures are loaded.
    if (found == cache.end())
        found = cache.try_emplace(asset, Bitmap::Load(Assets::Path(asset)), options).first;
    return found->second;
}

const Texture& SpriteBatch::ParticleAtlas()
{
    return LoadTexture("textures/particles.svg", {.mipmaps = true});
}

SpriteBatch::Patch SpriteBatch::AtlasPatch(ParticlePicture picture)
{
    // Pictures are numbered along the rows: number 6 is column 2 of row 1, so it spans 0.5 to 0.75
    // across and a third to two thirds down.
    const Vec2 cell(int(picture) % AtlasColumns, int(picture) / AtlasColumns), grid(AtlasColumns, AtlasRows);
    return {cell / grid, (cell + 1.f) / grid};
}

void SpriteBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, Patch patch, Color color, float additive)
{
    const std::uint32_t packed = Premultiplied(color, additive);
    // Top left, top right, bottom left, bottom right: CloseQuad counts on this order.
    corners.push_back({center - right + up, patch.topLeft, packed});
    corners.push_back({center + right + up, {patch.bottomRight.x, patch.topLeft.y}, packed});
    corners.push_back({center - right - up, {patch.topLeft.x, patch.bottomRight.y}, packed});
    corners.push_back({center + right - up, patch.bottomRight, packed});
    CloseQuad();
}

void SpriteBatch::AddRibbon(std::span<const RibbonPoint> points, std::optional<Vec3> eye, float additive)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // From the point before to the point after, which smooths the bends; an end point uses
        // itself in place of the missing neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        const Vec3 side = Normalized(glm::cross(eye ? *eye - point.position : axis::Up, along)) * (point.width / 2);
        const std::uint32_t packed = Premultiplied(point.color, additive);
        corners.push_back({point.position - side, point.leftUv, packed});
        corners.push_back({point.position + side, point.rightUv, packed});
        // The first point has no pair before it to join, which also keeps a ribbon apart from
        // whatever was added earlier.
        if (i > 0)
            CloseQuad();
    }
}

void SpriteBatch::CloseQuad()
{
    // Two triangles that share the edge from corner 1 to corner 2. With 8 corners in the batch
    // they are 4, 5, 6 and 6, 5, 7.
    for (const int corner : {0, 1, 2, 2, 1, 3})
        indices.push_back(std::uint32_t(corners.size()) - 4 + corner);
}

void SpriteBatch::Draw(const Texture& texture, const View& view, const Lighting& lighting) const
{
    using enum Geometry::Attribute::Type;
    // Shared by all batches, so each draw must upload its own corners first. The attributes have
    // to follow the layout of Corner.
    static Geometry geometry(sizeof(Corner), {{Float, 3, offsetof(Corner, position)},
                                              {Float, 2, offsetof(Corner, uv)},
                                              {UnitByte, 4, offsetof(Corner, color)}});
    geometry.Upload(std::as_bytes(std::span(corners)), indices);
    UseInWorld(Shader::Get("sprite"), view, lighting);
    texture.Bind();
    gl::SetState({.blend = true, .depth = gl::Depth::Test});
    geometry.Draw();
}

} // namespace Reelmoor
