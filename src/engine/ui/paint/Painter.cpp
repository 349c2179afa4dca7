/*
 * Turns polygons into batches of vertices and puts the pictures they show into the atlas. Callers
 * ask Solid or Picture for texture coordinates, build a polygon with them and pass it to Draw,
 * which transforms, clips and queues it. The queue is sent by Flush, which also runs when the
 * texture or the depth test changes and before the atlas is cleared. The caller must flush once
 * more after the last polygon.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/render/PackedBitmap.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"

namespace Reelmoor {
namespace {

// Plain filtering is much cheaper than mipmaps on a software rasteriser, and looks right up to about this many
// texels to a pixel. Beyond it a halved copy is used.
constexpr float MostTexelsPerPixel = 1.7f;
constexpr int MostHalvings = 3;

void TurnGrey(Bitmap& bitmap)
{
    for (Bitmap::Pixel& pixel : bitmap.Pixels())
        pixel = Bitmap::Pixel::From(pixel.ToColor().Greyed());
}

} // namespace

Painter::Painter()
    : atlas(Canvas::Scale() > 1.2f ? 4096 : 2048),
      geometry(sizeof(Vertex), {{Geometry::Attribute::Float, 3, offsetof(Vertex, position)},
                                {Geometry::Attribute::Float, 2, offsetof(Vertex, uv)},
                                {Geometry::Attribute::UnitByte, 4, offsetof(Vertex, color)},
                                {Geometry::Attribute::Float, 2, offsetof(Vertex, contrast)}})
{
}

void Painter::Begin(const Mat4& viewProjection)
{
    // Vertices still queued would be drawn with the new projection, so the previous pass has to be
    // flushed before this.
    projection = viewProjection;
    surface = {};
}

void Painter::SetSurface(const Surface& value)
{
    // Only the depth test is state of the whole draw call. The matrix is applied to each vertex in
    // Draw, so canvases that differ in placement can share a batch. The flush must precede the
    // assignment, as it reads the old surface.
    if (value.depthTest != surface.depthTest)
        Flush();
    surface = value;
}

void Painter::Flush()
{
    if (indices.empty())
        return;
    Shader::Get("canvas").Use().Set("projection", projection).Set("picture", 0);
    gl::SetState({.blend = true, .depth = surface.depthTest ? gl::Depth::Test : gl::Depth::Ignore});
    (texture ? *texture : atlas.Picture()).Bind();
    geometry.Upload(std::as_bytes(std::span(vertices)), indices);
    geometry.Draw();
    vertices.clear();
    indices.clear();
}

float Painter::PixelsPerUnit(const DrawState& state) const
{
    // The length of the transformed y axis, which rotation in the plane leaves alone: a canvas
    // scaled by 2 gives twice the surface's figure.
    return glm::length(Vec2(state.matrix[1])) * surface.pixelsPerUnit;
}

Rect Painter::Solid()
{
    static const Bitmap white(2, 2, colors::White);
    return Picture(white);
}

Rect Painter::Picture(const SpriteArt& art, Vec2 pixels, bool grey)
{
    const PackedBitmap& source = *art.pixels;
    const Vec2 texelsPerPixel = Vec2(source.Width(), source.Height()) / glm::max(pixels, 1.f);
    int halvings = 0;
    // The less shrunken axis decides. 400 texels over 100 pixels are 4 to a pixel, above 1.7 and
    // 3.4 but not 6.8, so two halvings leave 100 texels.
    while (halvings < MostHalvings &&
           std::min(texelsPerPixel.x, texelsPerPixel.y) > MostTexelsPerPixel * float(1 << halvings))
        ++halvings;
    // This limit is about room, so it may go beyond MostHalvings. A side of 3000 in an atlas of
    // 2048, whose largest side is 1024, is halved twice to 750.
    while (std::max(source.Width(), source.Height()) >> halvings > atlas.LargestSide())
        ++halvings;

    // Not by address: a sprite that the library let go of may leave its room to another.
    const Atlas::Key key{source.Serial(), 2 * halvings + grey};
    if (const auto region = atlas.Find(key))
        return *region;
    const auto halved = [halvings](int side) { return std::max(1, side >> halvings); };
    // Most pictures, and the large ones above all, are shown whole and in colour: they are unpacked as the atlas
    // takes them, with no copy.
    if (halvings == 0 && !grey)
        return Store(key, source.Unpacked({.border = Atlas::Border, .premultiplied = true}));
    Bitmap variant = source.Unpacked();
    if (halvings > 0)
        variant = variant.Resized(halved(source.Width()), halved(source.Height()));
    if (grey)
        TurnGrey(variant);
    // The border is added after resizing and greying, so that it repeats the final edge pixels.
    variant = variant.WithBorder(Atlas::Border);
    variant.Premultiply();
    return Store(key, variant);
}

Rect Painter::Picture(const Bitmap& lasting)
{
    // Apart from every sprite's variants, which count from 0.
    const Atlas::Key key{std::uintptr_t(&lasting), -1};
    const auto region = atlas.Find(key);
    if (region)
        return *region;
    Bitmap bordered = lasting.WithBorder(Atlas::Border);
    bordered.Premultiply();
    return Store(key, bordered);
}

Rect Painter::Store(Atlas::Key key, const Bitmap& bordered)
{
    if (const auto region = atlas.Add(key, bordered))
        return *region;
    // Queued vertices still refer to the old places, so they must be drawn before the atlas is
    // emptied. If the picture does not fit even then, value() throws.
    Flush();
    atlas.Clear();
    return atlas.Add(key, bordered).value();
}

void Painter::Draw(Polygon polygon, const DrawState& state, const Brush& brush)
{
    for (Polygon::Corner& corner : polygon.Corners())
        corner.position = Vec2(TransformPoint(state.matrix, Vec3(corner.position, 0)));
    // The clip is in canvas space, so the cut comes after the state's matrix and before the
    // surface's.
    polygon.CutTo(state.clip);
    if (polygon.count < 3)
        return;
    if (brush.texture != texture) {
        Flush();
        texture = brush.texture;
    }

    const auto first = std::uint32_t(vertices.size());
    for (const auto& [position, uv, color] : polygon.Corners()) {
        const float alpha = color.a * state.alpha;
        // An alpha of 0 beside a colour that is not black makes premultiplied blending add to what
        // lies behind. Additive and ordinary polygons can therefore share a batch, as can brushes
        // of different gain and bias, which travel with the vertices.
        const Color premultiplied = color.Shaded(alpha).WithAlpha(brush.additive ? 0 : alpha);
        vertices.push_back(
            {TransformPoint(surface.toWorld, Vec3(position, 0)), uv, premultiplied.Packed(), {brush.gain, brush.bias}});
    }
    // A fan around the first corner, which suits convex shapes: four corners give the triangles 0
    // 1 2 and 0 2 3.
    for (std::uint32_t i = 2; i < polygon.count; ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

} // namespace Reelmoor
