#pragma once

#include "engine/render/gl/GlObject.h"

namespace Reelmoor {

class Bitmap;

struct TextureOptions {
    bool mipmaps = false;
    bool repeat = false;
    // Off for a texture whose channels are numbers and not a colour.
    bool premultiply = true;
};

// A picture on the graphics device, filtered linearly. Coordinate (0, 0) is a bitmap's top left.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap, TextureOptions options = {});
    // Its pixels are undefined until they are updated or drawn.
    Texture(int width, int height, TextureOptions options = {});

    int Width() const { return width; }
    int Height() const { return height; }

    // Replaces the part whose top left corner is x, y.
    void Update(int x, int y, const Bitmap& bitmap);
    void Bind(int unit = 0) const;

private:
    friend class Framebuffer;

    GlObject name{GlObject::Kind::Texture};
    int width, height;
    TextureOptions options;
};

} // namespace Reelmoor
