#include "engine/render/RenderTexture.h"

namespace Reelmoor {

Framebuffer& RenderTexture::Buffer()
{
    if (!buffer)
        buffer.emplace(width, height, true);
    return *buffer;
}

} // namespace Reelmoor
