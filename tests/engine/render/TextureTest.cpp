#include "engine/render/gl/Texture.h"

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Reelmoor {
namespace {

unsigned NameOf(const Texture& texture)
{
    texture.Bind();
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return unsigned(name);
}

// Every level of a mipmapped texture, as the device holds it, one vector of RGBA bytes a level.
std::vector<std::vector<std::uint8_t>> Levels(unsigned texture, int width, int height)
{
    std::vector<std::vector<std::uint8_t>> levels;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int level = 0;; ++level) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        auto& pixels = levels.emplace_back(std::size_t(width) * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (width == 1 && height == 1)
            break;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return levels;
}

// Sharp edges and smooth ramps in every channel, with a see-through part.
Bitmap Pattern(int width, int height)
{
    Bitmap bitmap(width, height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525 + 1013904223;
            bitmap.At(x, y) = {std::uint8_t(noise >> 24), std::uint8_t(x * 255 / width), std::uint8_t(y * 7),
                               std::uint8_t(x < width / 3 ? 0 : 255 - (noise >> 28))};
        }
    return bitmap;
}

// Smaller sizes made here must be those the driver would make, or every mipmapped picture would change.
TEST(TextureTest, SmallerSizesAreTheDriversToTheBit)
{
    gl::EnsureContext();
    if (!gl::IsSoftware())
        GTEST_SKIP() << "a graphics card filters in its own way";
    // Even sides, odd sides that leave part of a pixel over, and a side that reaches one before the other.
    for (const auto [width, height] : {std::pair{64, 48}, {75, 120}, {37, 9}, {6, 1}, {1, 1}}) {
        const Bitmap bitmap = Pattern(width, height);
        const Texture made(bitmap, {.mipmaps = true, .premultiply = false});

        GLuint driven = 0;
        glGenTextures(1, &driven);
        glBindTexture(GL_TEXTURE_2D, driven);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
        glGenerateMipmap(GL_TEXTURE_2D);

        const auto ours = Levels(NameOf(made), width, height), theirs = Levels(driven, width, height);
        glDeleteTextures(1, &driven);
        ASSERT_EQ(ours.size(), theirs.size());
        for (std::size_t level = 0; level < ours.size(); ++level)
            EXPECT_EQ(ours[level], theirs[level]) << width << " by " << height << ", level " << level;
    }
}

// A part's smaller sizes need the rest of the picture, which the device keeps.
TEST(TextureTest, UpdatingAPartRemakesTheSmallerSizesOfTheWhole)
{
    gl::EnsureContext();
    Texture texture(Bitmap(4, 4, colors::Black), {.mipmaps = true, .premultiply = false});
    texture.Update(0, 0, Bitmap(2, 4, colors::White));
    const auto levels = Levels(NameOf(texture), 4, 4);
    ASSERT_EQ(levels.size(), 3u);
    // Half white and half black, on the two middle sizes alike.
    EXPECT_EQ(levels[1][0], 255);
    EXPECT_EQ(levels[1][4], 0);
    EXPECT_EQ(levels[2][0], 128);
}

} // namespace
} // namespace Reelmoor
