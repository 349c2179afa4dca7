#include "engine/render/gl/Texture.h"

#include "engine/render/Bitmap.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Reelmoor {
namespace {

// Where each pixel of a side of `to` pixels samples a side of `from`: the two pixels it falls between, and the
// second one's weight out of WeightOne.
struct Tap {
    int first, second, weight;
};

constexpr int WeightShift = 8, WeightOne = 1 << WeightShift;

std::vector<Tap> Taps(int from, int to)
{
    std::vector<Tap> taps(to);
    for (int i = 0; i < to; ++i) {
        const float at = (float(i) + 0.5f) * float(from) / float(to) - 0.5f;
        const float below = std::floor(at);
        taps[i] = {std::clamp(int(below), 0, from - 1), std::clamp(int(below) + 1, 0, from - 1),
                   int(std::lround((at - below) * WeightOne))};
    }
    return taps;
}

std::uint8_t Blend(int first, int second, int weight)
{
    return std::uint8_t((first * (WeightOne - weight) + second * weight + WeightOne / 2) >> WeightShift);
}

// The next smaller size, filtered as the software rasteriser filters it, to the bit: a linear sample at each new
// pixel's centre, across and then down. A graphics card's own may differ by a step of colour, which is not seen.
Bitmap HalfSize(const Bitmap& level)
{
    Bitmap half(std::max(1, level.Width() / 2), std::max(1, level.Height() / 2));
    const std::vector<Tap> across = Taps(level.Width(), half.Width()), down = Taps(level.Height(), half.Height());
    constexpr auto channels = std::array{&Bitmap::Pixel::r, &Bitmap::Pixel::g, &Bitmap::Pixel::b, &Bitmap::Pixel::a};
    for (int y = 0; y < half.Height(); ++y)
        for (int x = 0; x < half.Width(); ++x) {
            const Tap& column = across[x];
            const Tap& row = down[y];
            for (const auto channel : channels) {
                const auto at = [&](int atX, int atY) { return level.At(atX, atY).*channel; };
                half.At(x, y).*channel = Blend(
                    Blend(at(column.first, row.first), at(column.second, row.first), column.weight),
                    Blend(at(column.first, row.second), at(column.second, row.second), column.weight), row.weight);
            }
        }
    return half;
}

// The driver of a software rasteriser makes the smaller sizes through its drawing pipeline, a tenth of a second for
// a large picture, where the same arithmetic here takes a few milliseconds.
void SendSmallerSizes(Bitmap level)
{
    for (int index = 1; level.Width() > 1 || level.Height() > 1; ++index) {
        level = HalfSize(level);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Pixels().data());
    }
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
    const bool whole = x == 0 && y == 0 && bitmap.Width() == width && bitmap.Height() == height;
    const auto send = [&](const Bitmap& part) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.Width(), part.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        part.Pixels().data());
        // Smaller sizes of a part would need the rest of the picture, which only the device holds.
        if (options.mipmaps && whole)
            SendSmallerSizes(part);
        else if (options.mipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
    };
    if (options.premultiply) {
        Bitmap premultiplied = bitmap;
        premultiplied.Premultiply();
        send(premultiplied);
    } else {
        send(bitmap);
    }
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

} // namespace Reelmoor
