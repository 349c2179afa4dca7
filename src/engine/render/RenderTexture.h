#pragma once

#include "engine/render/gl/Framebuffer.h"

namespace Reelmoor {

// What a camera draws into in place of the screen, for an image of the interface to show.
class RenderTexture {
public:
    RenderTexture(int width, int height) : width(width), height(height) {}

    int Width() const { return width; }
    int Height() const { return height; }

    // Made at the first call. Its Picture() is premultiplied, with (0, 0) at the bottom left.
    Framebuffer& Buffer();
    // Lets the buffer go until the next call of Buffer.
    void Release() { buffer.reset(); }

private:
    int width, height;
    std::optional<Framebuffer> buffer;
};

} // namespace Reelmoor
