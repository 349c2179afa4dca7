#include "engine/render/gl/Texture.h"

#include "engine/render/Bitmap.h"

#include <GLES3/gl3.h>

namespace Reelmoor {
namespace {

Bitmap Premultiplied(Bitmap bitmap)
{
    for (Bitmap::Pixel& pixel : bitmap.Pixels())
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::uint8_t((*channel * pixel.a + 127) / 255);
    return bitmap;
}

} // namespace

Texture::Texture(int width, int height, TextureOptions options) : width(width), height(height), options(options)
{
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Blending two mipmap levels would double what a software rasteriser fetches.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, direction, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap, TextureOptions options) : Texture(bitmap.Width(), bitmap.Height(), options)
{
    Update(0, 0, bitmap);
}

void Texture::Update(int x, int y, const Bitmap& bitmap)
{
    Bind();
    const auto send = [&](const Bitmap& part) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.Width(), part.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        part.Pixels().data());
    };
    if (options.premultiply)
        send(Premultiplied(bitmap));
    else
        send(bitmap);
    if (options.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

} // namespace Reelmoor
