#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Reelmoor {

// A picture in main memory: sRGB bytes with straight alpha, top row first. It needs no GL context.
class Bitmap {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;

        static Pixel From(Color color);
        Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
        // Its colour times its alpha, rounded, which is how a texture keeps it.
        Pixel Premultiplied() const
        {
            const auto times = [alpha = int(a)](std::uint8_t channel) {
                return std::uint8_t((channel * alpha + 127) / 255);
            };
            return {times(r), times(g), times(b), a};
        }
        bool operator==(const Pixel&) const = default;
    };

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = colors::Clear);

    // A PNG, or an SVG at its own size. These throw a ContentError that names the source.
    static Bitmap Load(const std::filesystem::path& file);
    // The drawing keeps its proportions and fits the size; 0 leaves that side free.
    static Bitmap LoadSvg(const std::filesystem::path& file, int width, int height = 0);
    static Bitmap FromSvg(std::string_view text, int width, int height = 0, std::string_view source = "an SVG");
    // Makes the folder if need be. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    std::vector<Pixel>& Pixels() { return pixels; }
    const std::vector<Pixel>& Pixels() const { return pixels; }

    // Lays `source`, times `tint`, over this picture with its top left corner at x, y. What falls outside is lost.
    void Blit(const Bitmap& source, int x, int y, Color tint = colors::White);
    // Each pixel is the average of those it covers, so it suits making a picture smaller.
    Bitmap Resized(int newWidth, int newHeight) const;
    // Every pixel Pixel::Premultiplied.
    void Premultiply();
    // A copy with `border` more pixels on every side, each the nearest pixel of the picture.
    Bitmap WithBorder(int border) const;
    // Makes the outermost `border` pixels on every side the nearest pixel of the picture within them.
    void RepeatEdges(int border);
    void FlipVertically();

private:
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Reelmoor
