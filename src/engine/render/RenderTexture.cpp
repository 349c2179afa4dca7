/*
 * Puts off making the framebuffer until it is wanted, then keeps it.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gl/GlContext.h"

namespace Reelmoor {

Framebuffer& RenderTexture::Buffer()
{
    if (!buffer)
        buffer.emplace(width, height, !gl::IsSoftware());
    return *buffer;
}

} // namespace Reelmoor
