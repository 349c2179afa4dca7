#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Texture.h"

#include <optional>

namespace Reelmoor {

// Somewhere to draw other than the window. Its texture's coordinate (0, 0) is the bottom left.
class Framebuffer {
public:
    // Drawing goes to the framebuffer, unclipped, while this lives; then it goes back to where it went before,
    // so a picture can be made in the middle of a frame.
    class Binding {
    public:
        explicit Binding(Framebuffer& target);
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;
        ~Binding();

    private:
        Framebuffer& target;
        int previous = 0, viewport[4]{};
        bool wasClipped = false;
    };

    // `smooth` multisamples the edges.
    Framebuffer(int width, int height, bool smooth = false);

    const Texture& Picture() const { return picture; }
    Bitmap Read() const;

private:
    struct Multisampled {
        Multisampled() : buffer(GlObject::Kind::Framebuffer), color(GlObject::Kind::Renderbuffer) {}

        GlObject buffer, color;
    };

    Texture picture;
    GlObject buffer{GlObject::Kind::Framebuffer}, depth{GlObject::Kind::Renderbuffer};
    std::optional<Multisampled> multisampled;
};

} // namespace Reelmoor
