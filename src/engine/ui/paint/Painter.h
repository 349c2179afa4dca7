#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/ui/Widget.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Polygon.h"

namespace Reelmoor {

struct SpriteArt;

// How a polygon's texture reaches the screen: times `gain`, plus `bias`, times the corners' colours.
struct Brush {
    float gain = 1, bias = 0;
    bool additive = false;
    const Texture* texture = nullptr; // the atlas unless set
};

// Gathers polygons into as few draw calls as it can. Everything comes from one atlas, which starts afresh when it
// is full, so texture coordinates are good only until the next are asked for.
class Painter {
public:
    // Where the canvas being painted lies.
    struct Surface {
        Mat4 toWorld;
        float pixelsPerUnit = 1;
        bool depthTest = false;
    };

    Painter();

    void Begin(const Mat4& viewProjection);
    void SetSurface(const Surface& value);
    void Flush();

    float PixelsPerUnit(const DrawState& state) const;
    // Texture coordinates of plain white, of a sprite at about that size on screen, and of a bitmap as it is.
    Rect Solid();
    Rect Picture(const SpriteArt& art, Vec2 pixels, bool grey = false);
    Rect Picture(const Bitmap& lasting);

    void Draw(Polygon polygon, const DrawState& state, const Brush& brush = {});

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::uint32_t color;
        Vec2 contrast;
    };

    Rect Store(Atlas::Key key, const Bitmap& bordered);

    Atlas atlas;
    Geometry geometry;
    Mat4 projection;
    Surface surface;
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Reelmoor
